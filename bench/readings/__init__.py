"""What bench/run_benchmarks.sh wrote into its working directory, read back into figures."""

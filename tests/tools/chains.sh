# Shared by the harnesses here. Runs `chain NUMBER COUNT` for CHAINS chains side by side, sharing TOTAL among them,
# and fails when any of them does. Usage: run_chains TOTAL CHAINS
run_chains() {
    local total=$1 chains=$2 pids=() failed=0 number pid
    for ((number = 1; number <= chains; ++number)); do
        chain "$number" $(((total + chains - number) / chains)) &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    return $failed
}

#!/usr/bin/perl
# Moves the translated texts of constants that the sources now declare from
# resources/translations-pending into the shipped resources/translations.
#
#   settle-translations.pl KEY_LIST
#
# KEY_LIST is the JSON object of every declared key with its English text.
use strict;
use warnings;
use FindBin;
use JSON::PP;

my ($keyList) = @ARGV;
die "usage: $0 KEY_LIST\n" unless defined $keyList;
my $root = "$FindBin::Bin/..";
my $json = JSON::PP->new->utf8->canonical->indent->indent_length(4)->space_after;

sub readJson {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or die "$path: $!\n";
    my $text = do { local $/; <$in> };
    close($in);
    return $json->decode($text);
}

sub writeJson {
    my ($path, $object) = @_;
    open(my $out, '>:raw', $path) or die "$path: $!\n";
    print $out $json->encode($object);
    close($out) or die "$path: $!\n";
}

my $declared = readJson($keyList);
for my $code (qw(nl de fr es)) {
    my $shippedPath = "$root/resources/translations/$code.json";
    my $pendingPath = "$root/resources/translations-pending/$code.json";
    my $shipped = readJson($shippedPath);
    my $pending = readJson($pendingPath);
    my @moved = grep { exists $declared->{$_} } sort keys %$pending;
    $shipped->{$_} = delete $pending->{$_} for @moved;
    writeJson($shippedPath, $shipped);
    writeJson($pendingPath, $pending);
    printf "%s: %d moved, %d still pending\n", $code, scalar(@moved), scalar(keys %$pending);
}

#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

// The seller register's state that its engine and topics read and change:
// the mode, whether a stored seller is shown, the last key, the document
// read with the shown seller, the switches read when the window opens, and
// the sellers it moves through (every VENDEND row in code order, each by
// its upper-case column names, with the current one). A topic's own state
// stays in its own class.
struct TEstadoCadVende {
    // "" idle, "I" inclusion, "A" alteration, "E" exclusion, "C"
    // consultation, "P" the search panel.
    QString Opcao;
    // A stored seller is on the screen (search result, consultation,
    // Previous or Next): saving or deleting returns to it.
    bool RegistroNaTela = false;
    // The key code of the last key-down (0 after the key-up): the checks on
    // leaving a field run only on Enter (13).
    int UltimaTecla = 0;
    // CGCCPF as read with the shown seller, for the duplicate test of an
    // alteration.
    QString CgcCpfLido;

    // Read once when the window opens.
    // PARAPDV.NetworkMarketing "S": the type "Rede" with levels and supplier.
    bool NetworkMarketing = false;
    // PARAPDV.UsaPrecoDoVendedor "S": the seller's own price list.
    bool UsaPrecoVendedor = false;
    // PARAMDAV.Usavendedor2 of the logged branch ("S", "N"; "" when the
    // branch has no DAV parameters: the rules that test it are skipped).
    QString Usavendedor2;
    // PARAMDAV.ControlaVendedorVenda of the logged branch is 1: every seller
    // needs a password.
    bool ControlaVendedorVenda = false;
    // PARACAD.controlafarmaciapopular "S": the popular-pharmacy password.
    bool FarmaciaPopular = false;
    // Installation settings: the supplier code always shown and the network
    // controls always enabled; the goals button opens the goals per month.
    bool VinculoFornecedor = false;
    bool MetasPorValor = false;

    // Every seller in code order; the current one (-1 none).
    QList<QVariantHash> Linhas;
    int Atual = -1;

    bool Vazio() const { return Linhas.isEmpty(); }
    const QVariantHash* LinhaAtual() const
    {
        return Atual >= 0 && Atual < Linhas.size() ? &Linhas[Atual] : nullptr;
    }
};

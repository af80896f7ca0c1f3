#pragma once

#include <QString>

// The nine options of the several-orders screen a manager sets, as the
// settings dialog shows them (true: checked).
struct TConfiguracoesNfVarPed {
    bool PermiteImpF12 = false;            // PARAPDV Permiteimpf12
    bool PermitePDVSemBxEstoque = false;   // PARANF Nfvarpedaceitapedsembxestoque
    bool ImpDuplicata = false;             // PARATLM Emiteduplicatananf
    bool UmaDuplicata = false;             // PARATLM Umaduplicatapornf
    bool AlteraPrazo = false;              // PARATLM Alteraprazonfvarped
    bool AbaterQuantidadeTroca = false;    // PARANF AbaterQuantidadeTrocaNfVarPed
    bool ValorLiquido = false;             // PARANF UsaVLRLiqItemTrocaNFVarPed
    bool AgruparItens = false;             // PARANF AgruparItensVariosPedidos
    bool ExibirItensPedido = false;        // PARANF ExibirItensNfVarPed
    bool operator==(const TConfiguracoesNfVarPed&) const = default;
};

// Reads and saves the several-orders screen's options (PARAPDV, PARATLM and
// PARANF) for the settings dialog; the dialog holds the check boxes.
class TConfigNfVarPedBO {
public:
    // The stored options; "S" or 1 is checked, anything else (or a table
    // without its row) unchecked. A failure raises "Erro ao buscar
    // configurações. " and its text.
    static TConfiguracoesNfVarPed Carrega();

    // The warning asked before a save: the grouping note and, when the
    // net-value box is enabled and checked, the net-value note; empty when
    // neither applies.
    static QString TextoConfirmacao(const TConfiguracoesNfVarPed& Opcoes, bool ValorLiquidoHabilitado);

    // "Gravar": the manager's release, the confirmation, the three tables
    // saved together and the success message. False when nothing was saved
    // (release refused, No to the warning, a failure shown to the user).
    static bool FGravaConfiguracoes(const TConfiguracoesNfVarPed& Opcoes, bool ValorLiquidoHabilitado);

    // The informations of the exchange and net-value boxes when the user
    // checks them.
    static QString TextoAbaterQuantidadeTroca();
    static QString TextoValorLiquido();
};

#pragma once

#include <QString>

struct TContextoCadTipoOP;

// What the guided ICMS adjustment configurations ask of the rest of the
// operation-type register.
class IRotinasAjustesGuiadosTipoOperacao {
public:
    virtual ~IRotinasAjustesGuiadosTipoOperacao() = default;
    // The enabling of the NF-e tab's note options (the export, adjustment,
    // MG decree and return options) by the kind on screen.
    virtual void PHabilitaOpcoesNFe(bool Habilita) = 0;
};

// The ICMS adjustment notes that need an operation type configured in one
// exact way (kind, description, CFOP and every other option off): the
// checks of that configuration and the assistants that offer to apply it,
// on the register's screen; the CFOP lists and the CFOP register are read
// on the register's connection.
class TAjustesGuiadosTipoOperacao {
public:
    TAjustesGuiadosTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasAjustesGuiadosTipoOperacao& Rotinas);

    // Leaving the first CFOP with "NF de ajuste ICMS/ST/Estoque" on one of
    // its first two adjustments: the CFOP must be one of those the database
    // lists for that adjustment (none listed: any CFOP). False refuses it.
    bool FValidaCfopAjusteIcmsSt();
    // "Ressarcimento de ICMS ST": kind, CFOP, receivables, payables, ICMS
    // book, stock and returns as that note needs them; the first rule broken
    // is warned, its control focused, and the answer is false. On a pass the
    // description may be renamed.
    bool FValidaRessarcimentoIcmsSt();
    // "Restituição de ICMS ST": true when already configured; otherwise
    // offers to configure it, false when declined or the CFOPs do not fit.
    bool FConfiguraRestituicaoIcmsSt();
    // "ICMS ST/FEM ST - Decreto 47.547 (MG)": the same for its two items,
    // whose CFOP must stand in the CFOP register.
    bool FConfiguraApuracaoIcmsStMG();
    // Click of the MG option: the assistant outside consult and delete,
    // while the tab "NF-e" is in front and an item other than "Não Utiliza"
    // is chosen.
    void rdNfeApuracaoICMSSTClick();
    // "Creditamento do ICMS OP": applies its configuration. Without
    // SemPergunta, on that adjustment with kind A, the user is asked first:
    // No changes nothing and answers false, Yes applies and answers true.
    // Every other call applies and answers false.
    bool FConfiguraCreditamentoIcmsOP(bool SemPergunta);
    // The description question of credit appropriation (Apropriacao) or
    // use; true when the user keeps the description. On false the tab
    // "Dados Iniciais" is shown and the description focused.
    bool FConfirmaDescricaoCredito(bool Apropriacao);

    // The clear-or-test routines: with Limpar the controls of one part of
    // the screen are reset and the answer is true; without it only whether
    // they already are in that reset state.
    bool FOpcoesComplementos(bool Limpar, bool AceitaNotaEspecifica);
    bool FOpcoesIntegracao(bool Limpar);
    bool FOpcoesPisCofins(bool Limpar);
    bool FOpcoesDadosIniciais(bool Limpar);
    bool FOpcoesSped(bool Limpar);
    bool FOpcoesNFe(bool Limpar);
    // As FOpcoesNFe, with the MG decree option in place of "NF de ajuste
    // ICMS/ST/Estoque"; the test leaves "Cliente com dados da empresa na
    // emissão da NF-e" out.
    bool FOpcoesNFeRestituicao(bool Limpar);

private:
    bool opcoesNFe(bool Limpar, const QString& Ajuste, bool TestaClienteEmpresa);
    void limpaOpcoesConfiguracao(bool Restituicao);

    TContextoCadTipoOP& c_;
    IRotinasAjustesGuiadosTipoOperacao& rotinas_;
};

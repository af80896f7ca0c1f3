#pragma once

#include <QString>
#include <optional>

class TAjustesGuiadosTipoOperacao;
struct TContextoCadTipoOP;

// What the adjustment notes ask of the rest of the operation-type register.
class IRotinasNotasAjusteTipoOperacao {
public:
    virtual ~IRotinasNotasAjusteTipoOperacao() = default;
    // The enabling of the NF-e tab's note options by the kind on screen.
    virtual void PHabilitaOpcoesNFe(bool Habilita) = 0;
    // "Calcula valor de ICMS desonerado" takes Habilita, unchecked outside
    // the kinds that compute it.
    virtual void PHabilitaIcmsDesonerado(bool Habilita) = 0;
    // Whether the ICMS ST option for sales to non-contributors applies to
    // the type on screen.
    virtual bool FPermiteIcmsStNaoContribuinte() = 0;
    // Stores the flag of the special note "Nota de Complemento de Valor".
    virtual void SetNotaComplementoValor(bool Valor) = 0;
    // The NFEAJUSTE column of the row shown; none while no stored row is.
    virtual std::optional<int> NfeAjusteGravado() const = 0;
};

// The adjustment notes of an operation type: "Nota de Ajuste", "NF de
// ajuste ICMS/ST/Estoque" and the rice ICMS advance, each choice binding the
// kind, the description and the CFOP, with its confirmations and automatic
// corrections. The guided configurations are those of Ajustes.
class TNotasAjusteTipoOperacao {
public:
    TNotasAjusteTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasNotasAjusteTipoOperacao& Rotinas,
                             TAjustesGuiadosTipoOperacao& Ajustes);

    // Which adjustments the kind on screen allows (a kind change in include
    // and alter mode).
    void PHabilitaNotasAjuste();
    // The question of an appropriation ("D") or use ("C") of ICMS credit
    // chosen with another kind: Yes chooses it and names the description
    // after it, No returns the adjustment to "Não Utiliza".
    void PConfirmaCreditoIcms(const QString& Letra);
    // Click of "Nota de Ajuste".
    void rdNfeCompClick();
    // "Nota de Ajuste" on "Transferência de Crédito": the description after
    // the CFOP, kind C, and only 5601 or 5602 as the one CFOP; false when the
    // CFOPs had to be corrected or refused. True on any other item.
    bool FValidaTransferenciaCredito();
    // Click of "NF de ajuste ICMS/ST/Estoque": acts while the tab "NF-e" is
    // in front.
    void rdgNFAjusteIcmsStEstClick();
    // The effect of the adjustment chosen in "NF de ajuste ICMS/ST/Estoque".
    void PAplicaAjusteIcmsStEstoque();
    // Click of "Antecipação do ICMS - Arroz (decreto nº 46.517)".
    void ANTECIPAICMSARROZClick();

private:
    QString tipo() const;
    void definirTipo(QChar Tipo);
    void travaOutrasOpcoes(const QString& Grupo);
    void retiraNotaComplementoValor();
    void aplicaEstornoCredito(bool MudaTipo);
    bool regimeSimples();

    TContextoCadTipoOP& c_;
    IRotinasNotasAjusteTipoOperacao& rotinas_;
    TAjustesGuiadosTipoOperacao& ajustes_;
    // FILIAIS.REGIMETRIBUTARIO of the logged branch is "S"; read once.
    std::optional<bool> simples_;
};

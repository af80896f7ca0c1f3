#pragma once

#include <QString>

class IVisaoCadTipoOP;
struct TContextoCadTipoOP;

// What the CFOP checks of the operation-type register ask of the register's
// other topics: the special notes' rules (ICMS credit note, freight
// annulment, DIFAL complement) and the adjustment items' CFOP rule. The
// register's engine forwards each call to the topic that owns it.
class IRotinasCfopsTipoOperacao {
public:
    virtual ~IRotinasCfopsTipoOperacao() = default;

    // The ICMS credit note: only the CFOP "1949", alone; false after the
    // warning.
    virtual bool FValidaCfopCreditoIcms(const QString& Cfop1, const QString& Cfop2, const QString& Cfop3,
                                        const QString& Cfop4) = 0;
    // The freight-annulment note: its flag, its setter (which applies or
    // lifts the note's locks) and its CFOP rule (5206 or 6206, false after
    // the warning).
    virtual bool NotaAnulacaoFrete() const = 0;
    virtual void SetNotaAnulacaoFrete(bool Valor) = 0;
    virtual bool FValidaCfopAnulacaoFrete() = 0;
    // The DIFAL-complement note's locks and CFOP rule; false refuses.
    virtual bool FAplicaNotaComplementoDifal() = 0;
    // The CFOP rule of the ICMS/ST adjustment items (table CFOP_OPERACAO);
    // false refuses.
    virtual bool FValidaCfopAjusteIcmsSt() = 0;
};

// What the CFOP checks ask of the register's window: opening the CFOP
// register (its one window, created when there is none).
class IPortaCfopsTipoOperacao {
public:
    virtual ~IPortaCfopsTipoOperacao() = default;
    virtual void AbrirCadastroCfop() = 0;
};

// A CFOP position without a code (four blanks), and a CFOP edit with no
// code at all ("    /    ", or nothing). The four positions of the two
// edits are operacoes::ListaCfopsTipoOperacao.
bool CfopVazio(const QString& Cfop);
bool CampoCfopVazio(const QString& Texto);

// The CFOP codes of the operation-type register: the checks of its two
// CFOP edits against the CFOP register, the kind, each other and the
// special documents, run when an edit is left with Enter and again by OK;
// the return-CFOP advice, the export-note rule, the CT-e CFOP list, and the
// button that opens the CFOP register. Every failure has told the user why
// (a warning), shown the tab named and focused the edit at fault. A tab is
// made the visible page by showing it (Mostrar).
class TCfopsTipoOperacao {
public:
    TCfopsTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasCfopsTipoOperacao& Rotinas,
                       IPortaCfopsTipoOperacao& Porta);

    // The exit handlers of "NOP" and "NOP2": they check only when the edit
    // is enabled and was left with Enter.
    void NOPExit();
    void NOP2Exit();

    // The checks of the first and second CFOP; OnOk when OK runs them (the
    // freight-annulment handling is left out).
    bool NOPExit2(bool OnOk);
    // The checks of the third and fourth CFOP; false, silently, when both
    // are blank.
    bool NOP2Exit2(bool OnOk);

    // A return operation must use a return CFOP, and a return CFOP needs a
    // return operation; a blank CFOP passes. False after the warning.
    bool FValidaCfopDevolucao(const QString& Cfop);
    // An export note, outside the Federal District, only for the kinds
    // "2", "3", "A" and "B".
    bool FValidaExportacao();
    // A CT-e operation (kind "E") takes only CFOPs of the CT-e list (or
    // none); any other kind passes. False after the warning, NOP focused.
    bool FValidaCfopsCte();

    // "Inclui Cfop´s": the CFOP register, for the users MESTRE and ADMIN.
    void IncCfopClick();

    // The code of the kind chosen in "&Tipo de Operação" ("1" to "E"), empty
    // for none.
    static QString Tipo(const IVisaoCadTipoOP& Visao);
    // One of the CFOPs a CT-e may carry.
    static bool CfopCte(const QString& Cfop);

private:
    bool recusa(const QString& Mensagem, const QString& Foco, bool PrimeiraAba = false);
    bool recusaLimpando(const QString& Mensagem, const QString& Edit, const QString& Foco, bool PrimeiraAba);
    bool cadastrado(const QString& Cfop) const;
    bool regraNotaCredito();
    bool freteAnulacao();

    TContextoCadTipoOP& ctx_;
    IRotinasCfopsTipoOperacao& rotinas_;
    IPortaCfopsTipoOperacao& porta_;
};

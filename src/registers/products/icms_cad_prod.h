#pragma once

#include <QList>
#include <QString>
#include <memory>

class IPortaCadProd;
class TColTributIcmsEmpresa;
struct TContextoCadProd;
struct TMotivoDesoneracaoCadProd;

// What the ICMS page asks of the register's other topics.
class IRotinasIcmsCadProd {
public:
    virtual ~IRotinasIcmsCadProd() = default;
    // The exit-ST data check of a regime's CST (confirmation); its answer is
    // not used by the page.
    virtual bool FValidaSTSaida(const QString& Cst, int Regime) = 0;
    // The entry-ST box was ticked by the program (substitution page).
    virtual void SubsTribClick() = 0;
    // The price fields follow the mode again (frame).
    virtual void PHabilitaPrecos() = 0;
    // The relief motives as the choice lists hold them, the blank one first
    // (layout).
    virtual const QList<TMotivoDesoneracaoCadProd>& MotivosDesoneracao() const = 0;
    // Relief motives apply to the logged branch.
    virtual bool UsaMotivoDesoneracao() = 0;
    // The product's ICMS settings per branch as shown (display), and a new
    // list taking their place.
    virtual TColTributIcmsEmpresa* TributIcmsEmpresa() = 0;
    virtual void DefinirTributIcmsEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista) = 0;
};

// The ICMS page of the product register: the six regimes (00, 01, 02, 03,
// diverse and diverse 2, numbered 0 to 5) with their rate, base, CST, tax
// message and relief motive, the ECF rate, the "Outras Tributações" group
// and the ICMS settings per branch. Exit handlers act on Enter only unless
// told otherwise; the Exit2 checks answer false after having told the user
// why, brought the page to front and focused the field, and OK runs them
// again.
class TIcmsCadProd {
public:
    TIcmsCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasIcmsCadProd& Rotinas);

    // --- tax messages ------------------------------------------------------
    bool Mensagem00Exit2() { return FMensagemExit2(0); }
    bool Mensagem01Exit2() { return FMensagemExit2(1); }
    bool Mensagem02Exit2() { return FMensagemExit2(2); }
    bool Mensagem03Exit2() { return FMensagemExit2(3); }
    bool MensagemDiversosExit2() { return FMensagemExit2(4); }
    bool MensagemDiversos2Exit2() { return FMensagemExit2(5); }
    bool FMensagemExit2(int Regime);
    void MensagemExit(int Regime);
    // The code changed: emptied, its lookup and validity are emptied.
    void MensagemChange(int Regime);
    // The message lookup closed on Chave (empty: nothing chosen).
    void MostraMensagemCloseUp(int Regime, const QString& Chave);
    // Entering the message lookup; leaving it.
    void MostraMensagemEnter(int Regime);
    void MostraMensagemExit(int Regime);
    void BtIncluiMenTbClick();

    // --- CSTs --------------------------------------------------------------
    bool CTExit2();
    bool CT1Exit2() { return FCstRegiaoExit2(1); }
    bool CT2Exit2() { return FCstRegiaoExit2(2); }
    void CodTribut00Exit();
    void CodTribut01Exit() { cstRegiaoExit(1); }
    void CodTribut02Exit() { cstRegiaoExit(2); }
    void CodTribut03Exit();
    void CodTributDiversosExit();
    void CodTributDiversos2Exit() { PVerificaSTSaidaCST(5); }
    // A regime's CST changed: its relief motive goes back to the blank one.
    void CodTributChange(int Regime);
    // The CST edits take digits, and other keys only right after
    // Backspace, Enter or the keypad's decimal key.
    bool CodTributAceitaTecla(QChar Caractere) const;

    bool FCSTObrigatorioAliquota();
    bool FCSTObrigatorioSTSaida(int Regime);
    bool FCSTTresDigitos(const QString& Cst);
    void PVerificaSTSaidaCST(int Regime);

    // --- relief motives ----------------------------------------------------
    void cmbMotivoDesoneracaoEnter(int Regime);
    // Leaves enabled only the blank motive and those whose CST holds
    // characters 2 and 3 of the CST (padded to 3 digits).
    void PFiltraMotivosDesoneracao(int Regime, const QString& Cst);

    // --- "Outras Tributações" ----------------------------------------------
    void BtOutrasTributClick();
    void MostraOutrasTributacoes() { BtOutrasTributClick(); }
    void BtOutrasTributExit() { PVerificaSTSaidaCST(3); }
    void SbVoltarClick();
    bool SegmentoIcmDiversoExit2();
    void SegmentoIcmDiversosExit();
    void SegmentoIcmDiversosChange();
    void MostraICMSegDiversosCloseUp(const QString& Chave);
    void BtIncSegIcmDiversosClick();

    // --- limits and exempt CSTs --------------------------------------------
    bool FValidaBaseICMS(const QString& Edit, bool ST);
    // Every ICMS base, then every exit-ST base, in the confirmation's order.
    bool FValidaBaseICMS();
    void BaseICMSExit(const QString& Edit);
    // Rates above 100% (tolerance 0.001) answer false, warning only when
    // Avisa is set; the value is kept.
    bool FValidaAliqICMSReg00(bool Avisa);
    bool FValidaAliqICMSReg01(bool Avisa);
    bool FValidaAliqICMSReg02(bool Avisa);
    bool FValidaAliqICMSPdv(bool Avisa);
    void AliqICMSExit(const QString& Edit);
    void PZeraICMSCSTIsento();

    // --- ICMS per branch ---------------------------------------------------
    void btICMSPorEmpresaClick();
    void PGravaTributIcmsEmpresa(const QString& CodProd);
    // The list of the form emptied.
    void PLimpaIcmsFilial();

    // --- the tax tab -------------------------------------------------------
    void DadosTributariosShow();
    void DadosTribExit();

private:
    bool FCstRegiaoExit2(int Regime);
    void cstRegiaoExit(int Regime);
    bool cstObrigatorioVazio(int Regime);
    bool validaAliquota(const QString& Edit, const QString& Aviso, bool Avisa);
    bool recusa(const QString& Mensagem, const QString& Foco, const QString& Pagina = QString());
    double numero(const QString& Controle) const;
    bool podeFocar(const QString& Controle) const;

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasIcmsCadProd& rotinas_;
};

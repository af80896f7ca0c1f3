#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class IPortaCadProd;
class TCadSTPorUF;
class TSTporUF;
struct TContextoCadProd;

// What the substitution pages ask of the register's other topics.
class IRotinasSubstituicaoCadProd {
public:
    virtual ~IRotinasSubstituicaoCadProd() = default;
    // The base limit of an edit, ST bases with ST set (ICMS page).
    virtual bool FValidaBaseICMS(const QString& Edit, bool ST) = 0;
    // The ST columns laid out with or without MVA and reduction (layout).
    virtual void PPosicionaColunasST(bool ColunasMVA) = 0;
    virtual void PVisibilidadeLocalizacao() = 0;
    virtual void PHabilitaGradeServico() = 0;
    // The confirmation's checks of the two percentages (confirmation).
    virtual bool FValidaMvaNaoContribuinte() = 0;
    virtual bool FValidaPercDiferimento() = 0;
    // Tax profiles (tax-profile page): linked on the form; the product has a
    // profile link stored; one of the form's profiles taxes the logged
    // branch's state with a CST ending in 10, 30, 60 or 70.
    virtual bool PossuiPerfilVinculado() = 0;
    virtual bool ProdutoTemPerfilImposto(const QString& CodProd) = 0;
    virtual bool PerfilComSTNoEstadoDaFilial() = 0;
};

// One state of the ST-per-state grid; the FCP rate is empty where a new
// product takes the template product's rows.
struct TLinhaSTPorUFCadProd {
    QString CodProd;
    QString UF;
    double PercBase = 0;
    double MVA = 0;
    double Aliquota = 0;
    std::optional<double> AliquotaFCP;
};

// ICMS substitution on the product register: the entry-ST group, the five
// exit-ST rows (region 00, 01, 02, natural persons in and out of the state,
// numbered 0 to 4) with the MVA computation, the ST segment, the ICMS on
// the profit margin, the guideline value, the DIFAL base reduction and the
// grid of ST per state. The grid's rows are kept here and shown in
// dbgSTPorUF; the save writes them through the ST-per-state register made
// by the last load.
class TSubstituicaoCadProd {
public:
    TSubstituicaoCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasSubstituicaoCadProd& Rotinas);
    ~TSubstituicaoCadProd();

    // --- entry ST ------------------------------------------------------------
    void SubsTribClick();
    void LucroSubsTribEnter();
    void PercIVAChange();
    void PAvisaSTEntradaSaida();

    // --- exit-ST rows ----------------------------------------------------------
    void SubstTributShow();
    void PHabilitaSTSaidaRegioes();
    void PHabilitaSTSaida() { habilitaLinha(0); }
    void PHabilitaSTSaidaReg1() { habilitaLinha(1); }
    void PHabilitaSTSaidaReg2() { habilitaLinha(2); }
    void PHabilitaSTSaidaPF() { habilitaLinha(3); }
    void PHabilitaSTSaidaPFFora() { habilitaLinha(4); }
    void HabilitaCamposMVA();
    bool FCSTFinal103070(const QString& Cst) const;
    void PAvisaDadosSTSaida(const QString& Codigo);
    void PCalculaSTPorMVA(int Linha);
    int FCodigoReducaoBaseST(int Linha);
    bool FValidaReducaoBaseST(int Linha);
    QString FEstadoRegiao(int Regiao);
    double FAliquotaICMSEstado(const QString& Estado);
    // Leaving the row's fields with Enter.
    void PercBaseSTSaidaExit(int Linha);
    void PercICMSSTSaidaExit(int Linha);
    void PercMVASTSaidaExit(int Linha);
    void PercBaseRedStSaidaExit(int Linha);
    void SubsTribSaidaPFForaExit();

    // --- ICMS on the profit margin and segments --------------------------------
    void PercIcmMargemLucroExit();
    bool SegmentoIcmLucroExit2();
    void MostraSegIcmLucroExit();
    bool SegmSubTribExit2();
    void SegmSubTribExit();
    void SegmSubTribChange();
    void MostraSegmSubTribCloseUp(const QString& Chave);
    void MostraSegmSubTribEnter();
    void MostraSegmSubTribSaiu();
    void BtIncSegmentoClick();

    // --- ST per state ----------------------------------------------------------
    void PCarregaSTPorUF(const QString& CodProd);
    void CarregaSTPorUF();
    void PPreparaSTPorUF() { CarregaSTPorUF(); }
    void PDesabilitaSTPorUF();
    void CbxCalcularSTnaSaidaClick();
    // A key typed in the grid: answers whether it passes. Any key ends the
    // load, so no row can be appended afterwards.
    bool dbgSTPorUFKeyPress(QChar Tecla);
    bool PodeIncluirLinhaST() const { return carregando_; }
    double FValidaPercentualSTPorUF(const QString& Texto, const QString& Campo);
    // A cell of the grid edited: the value checked goes into the row.
    void dbgSTPorUFEditado(int Linha, const QString& Campo, const QString& Texto);
    const QList<TLinhaSTPorUFCadProd>& LinhasSTPorUF() const { return linhas_; }
    // Writes the grid, every row under CodProd when a product is included.
    void GravaSTPorUF(const QString& CodProd, bool Inclusao);
    void btnAliqFCPClick();

    // --- other fields ----------------------------------------------------------
    void cbxTipoRedBaseDifalChange();
    void cbxTipoRedBaseDifalKeyUp(int Tecla);
    bool edtVlrPautaICMSAceitaTecla(QChar Tecla) const { return Tecla != u'-'; }
    void edtVlrPautaICMSExit();
    void edtPercMvaNaoContribuinteExit();
    void edtPercPadraoDiferimentoExit();
    bool FProdutoSemSTSaida();

private:
    void habilitaLinha(int Linha);
    QString cstDaLinha(int Linha) const;
    double numero(const QString& Controle) const;
    bool marcado(const QString& Controle) const;
    bool podeFocar(const QString& Controle) const;
    bool emConsulta() const;
    void focaSeder(const QString& Controle);
    void avancaAposMargem();
    void mostraLinhasST();
    void preencheLinhas(const QString& CodProd, bool ComFCP);

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasSubstituicaoCadProd& rotinas_;
    QList<TLinhaSTPorUFCadProd> linhas_;
    bool carregando_ = false;
    std::unique_ptr<TCadSTPorUF> cadSTPorUF_;
    std::unique_ptr<TSTporUF> stPorUF_;
};

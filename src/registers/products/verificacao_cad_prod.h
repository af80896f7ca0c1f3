#pragma once

#include <QList>
#include <QString>

struct TContextoCadProd;
class TGradesCadProd;
class TPrecosCadProd;

// One row of the inconsistency list OK shows as a single question at the
// end of its checks: the product's code and description, the problem and
// the recommendation.
struct TInconsistenciaCadProd {
    QString Codigo;
    QString Descricao;
    QString Problema;
    QString Recomendacao;
    bool operator==(const TInconsistenciaCadProd&) const = default;
};

// The checks of OK that belong to the register's other topics (the fields,
// the units and derived product, the serial and lot switches, the tax pages
// and their profiles, the e-commerce data), each in its place in the chain,
// and what OK asks of the window. Every check answers false after it has
// told the user why (and shown and focused what it names). The engine
// forwards each call to the topic that owns it.
class IRotinasVerificacaoCadProd {
public:
    virtual ~IRotinasVerificacaoCadProd() = default;

    // Tax pages, first checks.
    virtual bool FCSTObrigatorioAliquota() = 0;
    // True when the product (or its profiles, as configured) carries no
    // CSOSN 0500.
    virtual bool FSemCSOSN0500() = 0;
    // The product has a tax profile linked; the list of linked profiles is
    // open, and how many it holds.
    virtual bool PossuiPerfilVinculado() = 0;
    virtual bool ListaPerfisAberta() = 0;
    virtual int QuantidadePerfisVinculados() = 0;
    // Characters 2 and 3 of the CST are "10", "30" or "70".
    virtual bool FCSTFinal103070(const QString& Cst) = 0;
    virtual bool FValidaReducaoBaseST(int Linha) = 0;
    virtual bool FValidaNatReceita() = 0;

    // Identification fields.
    virtual bool CodProdExit2() = 0;
    virtual bool TipoProdExit2() = 0;
    virtual bool ReferenciaExit2() = 0;
    virtual bool RefFabricanteExit2() = 0;
    virtual bool CodGrupoExit2() = 0;
    virtual bool CodSubGrupoExit2() = 0;
    virtual bool ValidaMarca() = 0;
    virtual bool FValidaFamilia() = 0;
    virtual bool DescricaoExit2() = 0;
    virtual void PLimpaDescricao() = 0;
    virtual bool UnidadeEntExit2() = 0;
    virtual bool UnidadeSaidaExit2() = 0;
    virtual bool CodClasFisExit2() = 0;

    // Regime CSTs and tax messages (without a profile).
    virtual bool CTExit2() = 0;
    virtual bool CT1Exit2() = 0;
    virtual bool CT2Exit2() = 0;
    virtual bool Mensagem00Exit2() = 0;
    virtual bool Mensagem01Exit2() = 0;
    virtual bool Mensagem02Exit2() = 0;
    virtual bool Mensagem03Exit2() = 0;
    virtual bool MensagemDiversosExit2() = 0;
    virtual bool MensagemDiversos2Exit2() = 0;
    // Opens the hidden "Outras Tributações" panel of regime diversos 2.
    virtual void MostraOutrasTributacoes() = 0;

    // CEST: looks the code up and fills code and description (false when
    // missing); whether no CST (or default CSOSN) implies substitution.
    virtual bool FBuscaCEST(const QString& Codigo) = 0;
    virtual bool FSemSTPorCSTCSOSN() = 0;
    // The IPI framing description of a code (empty when missing).
    virtual QString FDescricaoEnquadramentoIPI(const QString& Codigo) = 0;

    // Services.
    virtual bool FUtilizaNFSe() = 0;
    virtual bool PossuiAtividadeNFSe() = 0;
    virtual bool FValidaTipoServico() = 0;

    // Units and derived product.
    virtual bool FValidaFatorConversao() = 0;
    virtual bool MultDivideExit2() = 0;
    virtual bool FatorConvBaixaExit2() = 0;
    virtual bool MultDivBaixaExit2() = 0;
    virtual bool CodProdBaixaExit2() = 0;
    virtual bool FUsaEstoqueLocal() = 0;
    virtual bool CodLocalExit2() = 0;
    virtual bool PossuiUnidadesVenda() = 0;
    virtual bool FValidaProdutoBaixarUnidades() = 0;
    // The relation of the product's grades to the derived product's
    // (only when that relation is in use).
    virtual bool FValidaGradesBaixar() = 0;

    // Serial and lot switches; genre and CSOSN.
    virtual bool ControleSerieExit2() = 0;
    virtual bool ControleLoteExit2() = 0;
    virtual bool FValidaControles(const QString& Controle) = 0;
    virtual bool FValidaGenero() = 0;
    virtual bool FValidaCSOSN() = 0;
    virtual bool FProdutoSemSTSaida() = 0;

    // PIS/COFINS: the exit CSTs, then the pairs by the PIS/COFINS validator
    // (exit, then entry; it shows its own message).
    virtual bool CstPisCofinsExit2() = 0;
    virtual bool FValidaParesPisCofins() = 0;

    // Manufacturer and main supplier.
    virtual bool CodFabricExit2() = 0;
    virtual bool ValidaFornecedor() = 0;

    // Later tax checks.
    virtual bool SegmSubTribExit2() = 0;
    virtual bool SegmentoIcmDiversoExit2() = 0;
    virtual bool SegmentoIcmLucroExit2() = 0;
    virtual bool FValidaBaseICMS() = 0;
    virtual void PZeraICMSCSTIsento() = 0;
    // The e-commerce grade attributes and the additional data written.
    virtual bool FValidaDadosECommerce() = 0;

    // The window: the inconsistency list shown under the question Pergunta,
    // answered "&Sim" or "&Não" (true: go on).
    virtual bool PerguntaInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas) = 0;
};

// The chain of checks OK runs over the whole product register before
// anything is written: a fixed order that stops at the first check that
// fails, which has told the user why, brought the page that holds the
// field to the front and focused it. A few checks only warn; some add a row
// to the inconsistency list, asked once at the end. Values a check
// normalises stay on screen even when a later check refuses.
class TVerificacaoCadProd {
public:
    // None of the references is owned.
    TVerificacaoCadProd(TContextoCadProd& Contexto, TPrecosCadProd& Precos, TGradesCadProd& Grades,
                        IRotinasVerificacaoCadProd& Rotinas);

    // Whether the confirmation may write the product. Deletion mode stops
    // after the product code with false (deletion has its own path).
    bool FValidaCampos();

    // Set by the chain: the product controls a grade and has other sale
    // units (the save reads it).
    bool GradeMultiplasUnidades() const { return gradeMultiplasUnidades_; }

    // The checks of the chain that stand alone.
    bool FValidaSTSaida(const QString& Cst, int Regime);
    bool FFaltaDadosSTSaida(int Regime);
    bool FValidaCST000();
    bool FValidaMisturaGLP();
    bool FValidaPercBiodiesel();
    bool FValidaFabricanteFornecedor();
    bool FValidaCEST();
    int FPadraoNFSe();
    bool FValidaCFPS();
    bool FValidaCodigoTributacao();
    bool FValidaEnquadramentoIPI();
    bool FFaltaNBS();
    bool FValidaAtividadeNFSeProduto();
    bool FValidaAtividadeNFSeServico();
    bool FValidaLocalizacao();
    bool FValidaCodigoMAPA();
    bool FValidaCodigoEmbalagem();
    bool FValidaRegistroANVISA();
    bool FValidaIsencaoANVISA();
    bool FValidaPercDiferimento();
    bool FValidaMvaNaoContribuinte();
    bool FValidaFornecedorAtivo();
    bool FValidaCstPisCofinsPar();
    bool FValidaCodigoEX();
    bool FValidaCatalogoDigital();
    bool FValidaCFOPDentroUF();
    bool FValidaCFOPForaUF();
    bool FValidaEmbalagemAgrotoxico();
    void PAvisaAliquotaICMS();

private:
    bool cadeia();
    bool recusa(const QString& Mensagem, const QString& Aba, const QString& Foco, bool Informacao = false);
    bool podeFocar(const QString& Controle) const;
    double numero(const QString& Controle) const;
    bool marcado(const QString& Controle) const;
    QString texto(const QString& Controle) const;
    void adiciona(const QString& Problema, const QString& Recomendacao);
    bool validaCfop(const QString& Controle, const QString& Digito, const QString& Mensagem, bool Dentro);
    bool codigoAgrotoxico(const QString& Controle, const QString& Obrigatorio, const QString& Invalido);

    TContextoCadProd& ctx_;
    TPrecosCadProd& precos_;
    TGradesCadProd& grades_;
    IRotinasVerificacaoCadProd& rotinas_;
    bool avisouSTSaida_ = false;
    bool gradeMultiplasUnidades_ = false;
    QList<TInconsistenciaCadProd> inconsistencias_;
};

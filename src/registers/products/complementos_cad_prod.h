#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class IPortaCadProd;
class TSQLConnection;
struct TContextoCadProd;

// What the complementary data ask of the register's other topics.
class IRotinasComplementosCadProd {
public:
    virtual ~IRotinasComplementosCadProd() = default;
    // The ANP controls enabled by mode and list type (field enabling).
    virtual void PHabilitaCamposANP() = 0;
    // The description cleaners of the identification fields.
    virtual QString FLimpaCaracteresDescricao(const QString& Texto) = 0;
    virtual QString FTiraEspacosDuplos(const QString& Texto) = 0;
    // Checks of the confirmation's chain that these fields run on Enter.
    virtual bool FValidaRegistroANVISA() = 0;
    virtual bool FValidaCodigoMAPA() = 0;
    virtual bool FValidaCodigoEmbalagem() = 0;
    virtual bool FValidaCatalogoDigital(bool Confirmando) = 0;
    // The e-commerce screens of the product on screen (the confirmation's
    // topic owns them).
    virtual void PAbreDadosEcommerce(bool Confirmando) = 0;
    // The e-commerce data module's warning for a parent product with
    // children whose active state changes to Ativo; empty when none applies.
    virtual QString MensagemAlteracaoAtivo(const QString& CodProd, bool Ativo) = 0;
};

// The complementary data of the product register without the window: the
// free fields and the observation, the medicine data (list type, ANVISA),
// the ANP fuel code with its gas mix, the agrochemical data, the pharmacy
// programme, the digital catalogue and Landix notes, the delivery type with
// its lot limits, the photo, labels, training video and the e-commerce
// buttons. Reads on the register's connection; messages through
// TMessageUtil.
class TComplementosCadProd {
public:
    // The ANP code of liquefied petroleum gas, the only one with a gas mix.
    static const QString CodigoAnpGLP;

    TComplementosCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasComplementosCadProd& Rotinas);

    // The window's creation: the packaging types offered, the agrochemical
    // box unticked, pick-up as the delivery type, no medicine list.
    void PreparaCriacao();

    // Entering a mode: the free fields by their captions, the ANP enabling,
    // the gas mix enabled by the code on screen (values kept).
    void PEnabledCamposPessoais();

    void ObservacaoEnter();
    void ObservacaoExit();

    // Medicine list type and ANVISA data; the ANP data and the list type
    // exclude each other.
    void rgTipoListaClick();
    void chkIsentoANVISAClick();
    void MotivoIsencaoANVISAChange();
    void MotivoIsencaoANVISAExit();
    void RegistroANVISAExit();

    // ANP fuel code.
    void PCarregaProdutoANP();
    void EdCodAnpChange();
    void EdCodAnpExit();
    void DBLProdutoANPClick();
    void DBLProdutoANPExit();
    // Entering a lookup right after Enter with its code blank drops its list
    // down, one row further.
    void DBLProdutoANPEnter();
    bool FValidaProdutoANP();
    void PHabilitaMisturaGLP();

    // Agrochemicals.
    // The packaging types and materials offered, in their stored order.
    void PCarregaMateriaisEmbalagem();
    void ckAgrotoxicoClick();
    // A key typed into CodigoMAPA or CodigoEmbalagem: false when dropped.
    bool AceitaDigitoCodigo(QChar Tecla) const;
    void CodigoMAPAExit();
    void CodigoEmbalagemExit();
    void cbxTipoMatEmbalagemExit();
    bool FValidaEmbalagemAgrotoxico();

    // Pharmacy programme.
    void UsaFarmaciaPopularClick();
    bool FValidaFarmaciaPopular();

    // The tinting systems (SelfColor, ShotColor): both lists read again
    // (entering the page), the code typed or left, the list clicked or left.
    void PCarregaListasCores();
    void edtCodSelfColorChange();
    void edtCodSelfColorExit();
    void cmbDescSelfColorClick();
    void cmbDescSelfColorExit();
    void cmbDescSelfColorEnter();
    bool FValidaSelfColor();
    void edtCodShotColorChange();
    void edtCodShotColorExit();
    void cmbDescShotColorClick();
    void cmbDescShotColorExit();
    void cmbDescShotColorEnter();
    bool FValidaShotColor();

    // Information buttons and the digital catalogue box.
    void btnCatalogoDigitalClick();
    void chkCatalogoDigitalClick();
    void btnInforClick();
    void btnInformacaoPMVClick();

    // Delivery type: ticking one button unticks the others; the stored
    // letter ("E", "R", "B") and back.
    void TipoEntregaClick(const QString& Botao);
    QString TipoEntrega() const;
    void MostraTipoEntrega(const QString& Letra);
    bool FValidaLimiteLoteEntrega();
    void LimFimLoteEntregaExit();

    // Photo: the window picks it; the save writes it.
    void BtIncluirFotoClick();
    const QByteArray& Foto() const { return foto_; }
    void DefinirFoto(const QByteArray& Foto) { foto_ = Foto; }
    // Replaces the product's picture, in the caller's transaction on
    // Conexao. A failure is raised with what failed, so the save that runs
    // it is abandoned and tells the user instead of losing the picture
    // unnoticed.
    void PGravaFoto(TSQLConnection* Conexao, const QString& Codigo, const QByteArray& Imagem);

    // Labels, training video, e-commerce buttons.
    void BtEtiquetaClick();
    void btnVideoTreiClick();
    void btDadosECommerceClick();
    void chkIntegraProdEcomClick();
    void PHabilitaBtDadosAdicEcommerce();
    // After a click on "Desativado" in an alteration with e-commerce access.
    void PAvisaDesativacaoEcommerce();

private:
    // One tinting system's code edit, its list, the list's keys in order,
    // whether it was read, and its refusal.
    struct TSistemaCor {
        QString Edit;
        QString Lista;
        QString Recusa;
        QStringList Chaves;
        bool Aberta = false;
    };
    void carregarCores(TSistemaCor& Sistema);
    void corChange(TSistemaCor& Sistema);
    void corExit(TSistemaCor& Sistema);
    void corClick(TSistemaCor& Sistema);
    void corListaExit(TSistemaCor& Sistema);
    bool validarCor(TSistemaCor& Sistema);
    void entrarLista(const QString& Edit, const QString& Lista);

    void habilitarMistura(bool Sim);
    void legendaMotivo();

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasComplementosCadProd& rotinas_;
    // The ANP list's keys in its order; loaded once.
    QStringList chavesAnp_;
    bool anpAberta_ = false;
    QByteArray foto_;
    TSistemaCor selfColor_;
    TSistemaCor shotColor_;
};

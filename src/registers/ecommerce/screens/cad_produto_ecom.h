#pragma once

#include "core/screens/frm_cadastro_basico.h"
#include "registers/ecommerce/cad_produto_ecom_tela.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TClientDataSet;
class TFrameEdicaoHtml;
class TGerenciadorGridCaracteGrupo;
class TGerenciadorGridSKU;
class TNumEdit;

// "Cadastro de Dados de Produtos para E-Commerce": the data the online store
// needs of an existing product (its identification and prices as the store
// shows them, presentation texts and measures, its group characteristics
// and, where products are sold as parents with children, the family's
// SKUs). An inclusion gives store data to a product that has none. The key
// is the product's code, typed (or found by its manufacturer reference).
// One instance, opened by the product register.
class TFCadProdutoECom : public TFrmCadastroBasico, private IVisaoCadProdutoECom {
    Q_OBJECT
public:
    explicit TFCadProdutoECom(QWidget* Pai = nullptr);
    ~TFCadProdutoECom() override;

    static QString NomeForm() { return QStringLiteral("FCadProdutoECom"); }
    // The product register's way in: the one instance (created on first
    // use), shown, with the product opened.
    static void AbreCadastroProdutoECom(const QString& CodProd);
    static TFCadProdutoECom* Instancia();

    // Opens the product (blank: a new inclusion) unless one is open.
    void AbreProduto(const QString& CodProd);

    TCadProdutoEComTela& Motor() { return *motor_; }

    // Page "Dados Iniciais"
    QTabWidget* pgcPrincipal;
    QWidget* tshDadosIniciais;
    QLineEdit* CodProd;
    QCheckBox* Desativado;
    QCheckBox* DesativadoEcom;
    QLineEdit* RefFabricante;
    QLineEdit* CodGrupo;
    QLineEdit* MostraGrupo;
    QPushButton* BtIncluiGrupo;
    QLineEdit* CodSubGrupo;
    QComboBox* MostraSubGrupo;
    QPushButton* BtIncluiSubGrupo;
    QLineEdit* CodFabric;
    QLineEdit* MostraFabricante;
    QPushButton* BtIncluiFabric;
    TNumEdit* PrecoPor;
    TNumEdit* PrecoCheio;
    // Page "E-Commerce"
    QWidget* tshECommerce;
    QTabWidget* pgcECommerce;
    QWidget* tshDadosApresentacao;
    QLineEdit* TituloProd;
    QLineEdit* Modelo;
    QLineEdit* URLVideo;
    TNumEdit* PesoProd;
    TNumEdit* AlturaProd;
    TNumEdit* LarguraProd;
    TNumEdit* ProfundidadeProd;
    TNumEdit* PesoEmbalagemProd;
    TNumEdit* AlturaEmbalagemProd;
    TNumEdit* LarguraEmbalagemProd;
    TNumEdit* ProfundidadeEmbalagemProd;
    TNumEdit* TipoProdWeb;
    QComboBox* MostraTipoProdWeb;
    TNumEdit* Presente;
    QComboBox* MostraPresente;
    TNumEdit* DiasEntregaProd;
    TNumEdit* QtdeMaxPorVenda;
    QPushButton* btExcluiNoECommerce;
    QWidget* tshTextosECommerce;
    QSplitter* Splitter;
    TFrameEdicaoHtml* DescricaoECom;
    TFrameEdicaoHtml* CaracteECom;
    QWidget* tshCaracteristicasGrupo;
    QTableWidget* GridCaracteGrupo;
    QLabel* lblHintCaracteristica;
    QWidget* tshSKU;
    QTableWidget* GridSKU;
    QToolButton* btInclusaoSKU;
    QToolButton* btAlteracaoSKU;
    QToolButton* btExclusaoSKU;
    QPushButton* btOKSKU;
    QPushButton* btCancelarSKU;

    TGerenciadorGridCaracteGrupo* GerenciadorCaracteristicas() const { return gerCaracte_.get(); }
    TGerenciadorGridSKU* GerenciadorSKU() const { return gerSKU_.get(); }
    // The SKU page is part of the form (parents with children in use).
    bool PaginaSKUVisivel() const override { return comSKU_; }

    // The base register's operations
    void FocaProximoCampo() override;
    void LimpaCampos(QObject* Componente) override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoConsulta() override;
    void OpcaoExclusao() override;
    void OpcaoPesquisa() override;
    void OpcaoLista() override;
    void RegistroProximo() override;
    void RegistroAnterior() override;
    void PCamposEnabled(QObject* Componente, bool Liga) override;
    void PGravaDados() override;
    void PMostraDados() override;
    void SelecionaPesquisa() override;
    void ExcluiRegistro() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool ValidaDados() override;
    bool CodigoExit() override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

    // The checks of the fields (also run by ValidaDados).
    bool CodProdExit2();
    bool RefFabricanteExit2();
    bool CodGrupoExit2();
    bool CodSubGrupoExit2();
    bool CodFabricExit2();
    bool PrecoPorExit2();
    bool PrecoCheioExit2();
    bool TipoProdWebExit2();
    bool PresenteExit2();
    bool PesoProdExit2();

    void BtOkProdutoClick();
    void btExcluiNoECommerceClick();
    void DesativadoClick();
    void HabilitaBotoesSKU();
    void MostraPaginasIniciais();
    void LiberaReferencia();
    // The listing of a filter the user types; false when cancelled.
    bool FiltraListagem();

private:
    void montaDadosIniciais();
    void montaECommerce();
    void MostraProduto();
    void LeCampos(TProdutoECom& Produto) override;
    void LeCaracteristicas(const QString& CodProd, const QString& CodGrupo,
                           TListaEComDadoCaracteGrupo& Lista) override;
    void LeSKUs(TListaInformacaoSKU& Lista) override;
    // A refused field: the warning, its page forward, the field focused.
    bool recusa(QWidget* Campo, const QString& Mensagem);
    void BuscaGrupo(const QString& Codigo);
    void BuscaFabricante(const QString& Codigo);
    void reabreSubgrupos();
    bool ValidaNaoNegativo(TNumEdit* Campo, const QString& Nome);
    void paginaDe(QWidget* Campo);
    void abreCadastro(const QString& NomeForm);
    void SelecionaListagem();

    std::unique_ptr<TCadProdutoEComTela> motor_;
    std::unique_ptr<TGerenciadorGridCaracteGrupo> gerCaracte_;
    std::unique_ptr<TGerenciadorGridSKU> gerSKU_;
    QString grupoAnterior_;
    bool comSKU_ = false;
    bool carregandoSubgrupos_ = false;
};

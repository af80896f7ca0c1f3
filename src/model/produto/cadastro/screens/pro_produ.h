#pragma once

#include "core/screens/frm_child_basico.h"
#include "model/produto/selecao/selecao_produtos.h"

#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFrameMarcas;

// What the product selection needs of the product register that opens it.
class ICadastroProdutoSelecao {
public:
    virtual ~ICadastroProdutoSelecao() = default;
    // The description of the product of that code through the register's
    // product query; empty when there is none.
    virtual QString DescricaoProduto(const QString& Codigo) = 0;
    // The register's product search; the code chosen, empty for none.
    virtual QString PesquisaProduto() = 0;
    // The register's supplier list: code and name.
    virtual QList<QPair<QString, QString>> Fornecedores() = 0;
    // The selection closed: the register window is enabled again.
    virtual void SelecaoFechada() = 0;
};

// The product selection ("Seleção de Produtos"): the user narrows the
// products by a row of filters and, in consult mode, sees them in a grid
// or, in listing mode, prints the report "LISTAGEM DE PRODUTOS". The
// columns, their order, widths, masks and totals come from the column
// catalogue of the screen (VARCOREL rows of "FPROPRODU"). Every activation
// of the window clears the filters and any result shown.
class TFProProdu : public TFrmChildBasico {
    Q_OBJECT
public:
    TFProProdu(ICadastroProdutoSelecao* Cadastro, QWidget* Pai = nullptr);
    ~TFProProdu() override;

    // True: consult (grid); false: listing (report). Set by the opener.
    bool Consulta = true;

    QRadioButton* RbNumerica;
    QRadioButton* RbAlfabetica;
    QLineEdit* ProdutoInic;
    QLabel* DescProdutoInic;
    QLineEdit* ProdutoFim;
    QLabel* DescProdutoFim;
    QLineEdit* edtDescProdIni;
    QLineEdit* edtDescProdFim;
    QLineEdit* PrincFornec;
    QComboBox* MostraFornec;
    QLineEdit* TipoProd;
    QComboBox* MostraTipoProd;
    QComboBox* MostraBloqueado;
    QLineEdit* Grupo;
    QComboBox* MostraGrupo;
    QLineEdit* SubGrupo;
    QComboBox* MostraSubGrupo;
    QLineEdit* CodFabric;
    QComboBox* MostraFabric;
    QLineEdit* UnidEnt;
    QLineEdit* UnidSaida;
    QLineEdit* Embalagem;
    QLabel* lblLocal;
    QLineEdit* CodLocal;
    QComboBox* MostraLocal;
    QLineEdit* CodClassFiscal;
    QComboBox* MostraClassFiscal;
    TFrameMarcas* FrameMarcas;
    QLineEdit* edtIni;
    QLineEdit* edtFim;
    QCheckBox* RbAlterado;
    QComboBox* Desativados;
    QGroupBox* RGFiltroPor;
    QGroupBox* gbFaixa;
    QLineEdit* edtFaixaIni;
    QLineEdit* edtFaixaFim;
    QGroupBox* OrdemRel;
    QGroupBox* gbSelecao;
    QTableWidget* GridVendas;
    QPushButton* BtOk;
    QPushButton* BtConfig;
    QPushButton* BtLimpar;
    QPushButton* BtVoltar;

    // The last run.
    const TResultadoSelecao& Resultado() const { return resultado_; }

    void PCamposLimpa();
    void BtOkClick();
    void BtConfigClick();
    void BtVoltarClick();
    // The filters as typed now.
    TFiltroSelecaoProdutos Filtro() const;
    // The checks of the date fields ("Data inválida!", the order of the
    // two); false after the message.
    bool ValidaDataInicial();
    bool ValidaDataFinal();
    // The check of a code field when it is left with Enter; false after its
    // message (the field cleared and focused).
    bool ValidaCampo(QLineEdit* Campo);

    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    bool event(QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void carregaListas();
    void mostraPesquisa();
    void montaGrid();
    void imprime();
    void preencheLista(QComboBox* Lista, const QList<QStringList>& Linhas, bool ComCodigo);
    TOpcoesSelecaoProdutos opcoes() const;

    ICadastroProdutoSelecao* cadastro_;
    TResultadoSelecao resultado_;
    bool configurado_ = false;
    bool processando_ = false;
    bool usaLocal_ = false;
    bool saiuParaDialogo_ = false;
    QString prefixo_;
    bool localPorEmpresa_ = false;
};

/*
 * Loads the stock locations of a product into a memory dataset and shows them in a grid with a
 * header, a colour legend and a row count. Exibe builds the dialog and runs it; the constructor
 * creates the widgets and then calls preencher, so the window is filled before it appears. The
 * list is shared by the grid, the row colouring and MostrarDetalhe, which takes the current record
 * to fetch the full description.
 */
#include "shell/pesquisa/screens/frm_local_produto.h"

#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "shell/pesquisa/localizacoes_produto.h"
#include "shell/dialogos/screens/informacao_detalhada.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The colour of a row whose location is inactive.
const QColor kLocalizacaoDesativada(233, 63, 54);
}  // namespace

void TFrmLocalProduto::Exibe(const QString& Codempresa, const QString& Codprod)
{
    // The constructor already reads the database through preencher, so it sits inside the try: a
    // failed read reaches the caller with the same prefix as a failure while the dialog runs.
    try {
        auto* form = new TFrmLocalProduto(Codempresa, Codprod);
        dialogoModal::executar(*form);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao exibir as localizações.\r") + MensagemDe(e));
    }
}

TFrmLocalProduto::TFrmLocalProduto(const QString& Codempresa, const QString& Codprod, QWidget* Pai)
    : TFrmBasico(Pai), codEmpresa_(Codempresa), codProd_(Codprod), lista_(new TClientDataSet(this))
{
    setObjectName(QStringLiteral("FrmLocalProduto"));
    setWindowTitle(QStringLiteral("Localizações do produto"));
    lblProduto_ = new QLabel(QStringLiteral("Produto: "), this);
    lblProduto_->setObjectName(QStringLiteral("lblProduto"));
    grid_ = new TGradePesquisa(this);
    grid_->setObjectName(QStringLiteral("grdLocais"));
    grid_->DefinirDataSet(lista_);
    // The grid hands in a row number, so the value is read from that row and not from the current
    // record. An ATIVO of 1 is drawn in black; 0 turns red, and so does a blank one, which
    // converts to 0.
    grid_->CorFonte = [this](int Linha) {
        const int ativo = lista_->FieldByName(QStringLiteral("ATIVO")).Index();
        return lista_->ValorNaLinha(Linha, ativo).toInt() == 0 ? kLocalizacaoDesativada : QColor(Qt::black);
    };
    connect(grid_, &QAbstractItemView::doubleClicked, this, &TFrmLocalProduto::MostrarDetalhe);
    auto* legenda = new QLabel(QStringLiteral("Localização desativada"), this);
    // The same red as kLocalizacaoDesativada, written out again for the style sheet; the two must
    // change together or the legend stops matching the rows.
    legenda->setStyleSheet(QStringLiteral("color: rgb(233, 63, 54)"));
    lblDica_ = new QLabel(QStringLiteral("Dê um duplo clique em cima da localização para visualizar a informação completa."), this);
    lblDica_->setObjectName(QStringLiteral("lblDica"));
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    voltar->setObjectName(QStringLiteral("btnVoltar"));
    // Buttons in a QDialog are auto-default, so without this Enter could press Voltar and close
    // the window.
    voltar->setAutoDefault(false);
    connect(voltar, &QPushButton::clicked, this, &QDialog::close);
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblProduto_);
    l->addWidget(grid_, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(legenda);
    rodape->addWidget(lblDica_, 1);
    rodape->addWidget(voltar);
    l->addLayout(rodape);
    l->addWidget(lblStatus_);
    resize(800, 400);
    // Runs last because it uses the list, the grid and the labels made above.
    preencher();
}

void TFrmLocalProduto::preencher()
{
    PCarregaLocalizacoesProduto(ConexaoPrincipal(), codEmpresa_, codProd_, *lista_);
    const auto parafat = TParametrosBO::getInstancia(ConexaoPrincipal())->RetornaParafat();
    // With no parameters record both flags stay false, so the grade and lot columns are defined
    // but hidden.
    const bool grade = parafat && parafat->GetControlegrade() == QLatin1String("S");
    const bool lote = parafat && parafat->GetControlelote() == QLatin1String("S");
    auto coluna = [](const char* Campo, const QString& Titulo, bool Visivel = true) {
        TColunaGrade c;
        c.Campo = QLatin1String(Campo);
        c.Titulo = Titulo;
        c.Visivel = Visivel;
        return c;
    };
    grid_->DefinirColunas({coluna("CODEMPRESA", QStringLiteral("Filial")), coluna("CODPROD", QStringLiteral("Cód. Produto")),
                           coluna("DESCRICAO", QStringLiteral("Desc. Produto")),
                           coluna("LOCALIZACAO", QStringLiteral("Localizações")),
                           coluna("CODGRADE", QStringLiteral("Cód. Grade"), grade),
                           coluna("DESCGRADE", QStringLiteral("Desc. Grade"), grade),
                           coluna("CODLOTE", QStringLiteral("Cód. Lote"), lote), coluna("USUARIO", QStringLiteral("Usuário")),
                           coluna("DT_RELACIONAMENTO", QStringLiteral("Data Relacionamento"))});
    // Leaves before the header reads DESCRICAO from a row; the status label keeps its empty text.
    if (lista_->IsEmpty()) {
        lblProduto_->setText(QStringLiteral("Não existe localização(ões) para o produto selecionado"));
        lblDica_->clear();
        return;
    }
    lblProduto_->setText(QStringLiteral("Produto: ") + codProd_ + QStringLiteral(" -  ")
                         + lista_->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    const int n = lista_->RecordCount();
    // One row gives "Produto em 1 localização", three give "Produto em 3 localizações".
    lblStatus_->setText(QStringLiteral("Produto em %1").arg(n) + (n == 1 ? QStringLiteral(" localização") : QStringLiteral(" localizações")));
}

void TFrmLocalProduto::MostrarDetalhe()
{
    if (lista_->IsEmpty())
        return;
    // ID_LOCALIZACAO is not a grid column, yet the loaded list must carry it, as it is the key to
    // the full text.
    const QString descricao = FDescricaoLocalizacao(ConexaoPrincipal(), codEmpresa_.trimmed(),
                                                    lista_->FieldByName(QStringLiteral("ID_LOCALIZACAO")).AsInteger());
    auto* detalhe = new TInformacaoDetalhada(this);
    detalhe->AdicionaInformacao(QStringLiteral("Localização"), descricao);
    dialogoModal::executar(*detalhe);
    grid_->setFocus();
}

/*
 * Shows a customer's sold item lines with two totals under them. Inicializa settles the columns
 * from the parameters; Carregar swaps the grid for a notice and lets PCarregaVendas open the data
 * set, then derive the totals and number formats. Row colours are not stored with the rows: the
 * grid asks two callbacks, which combine fields of the row with the shared cores_. FrameResize
 * refreshes those colours and repaints.
 */
#include "finance/history/screens/pagina_vendas_historico.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "core/texto/cor_vcl.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/screens/cor_vcl.h"
#include "finance/history/consultas_historico_vendas.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/vendas_historico.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/cadastros/screens/config_cor_pedidos.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const Qt::Alignment kDireitaVendas = Qt::AlignRight | Qt::AlignVCenter;

// Columns are tied to the data set by field name. DEVVENDA has no column although the colour
// callbacks read it, so the query must deliver it all the same. Inicializa looks up DESCRICAOGRADE
// by this exact name.
QList<TColunaGrade> colunasVendas()
{
    return {
        {u"CODEMPRESA"_s, u"Emp"_s, true, 34},
        {u"DATAPEDIDO"_s, u"Data Pedido"_s, true, 76},
        {u"CODPEDIDO"_s, u"Pedido"_s, true, 64},
        {u"FATURADO"_s, u"Fat."_s, true, 30},
        {u"CODPROD"_s, u"Produto"_s, true, 56},
        {u"DESCRICAO"_s, u"Descrição"_s, true, 220},
        {u"DESCRICAOGRADE"_s, u"Grade"_s, true, 90},
        {u"UNIDADESAIDA"_s, u"Unidade"_s, true, 50},
        {u"QUANTIDADE"_s, u"Quantidade"_s, true, 70, kDireitaVendas},
        {u"PRECOUNIT"_s, u"Preço Venda"_s, true, 76, kDireitaVendas},
        {u"ALIQIPI"_s, u"IPI"_s, true, 44, kDireitaVendas},
        {u"TOTALVENDA"_s, u"Total"_s, true, 80, kDireitaVendas},
        {u"PRAZO"_s, u"Prazo"_s, true, 120},
        {u"QUEMCOMPROU"_s, u"Comprador"_s, true, 120},
        {u"OBSERVACAO1"_s, u"Observação"_s, true, 260},
    };
}

// The object name is set only when one is given; the fixed captions of the totals row go without.
QLabel* rotulo(QWidget* Pai, const QString& Texto, const char* Nome = nullptr)
{
    auto* l = new QLabel(Texto, Pai);
    if (Nome)
        l->setObjectName(QLatin1String(Nome));
    return l;
}

}  // namespace

// The colours start as the window text colour and stay so until the first resize reads the
// configured ones.
TPaginaVendasHistorico::TPaginaVendasHistorico(TEstadoHistorico& Estado, QWidget* Pai)
    : QWidget(Pai), estado_(Estado), cores_{corVcl::clWindowText, corVcl::clWindowText}
{
    setObjectName(Nome());
    Venda = new TClientDataSet(this);
    Venda->setObjectName(u"Venda"_s);
    DBGridVendas = new TGradePesquisa(this);
    DBGridVendas->setObjectName(u"DBGridVendas"_s);
    DBGridVendas->DefinirDataSet(Venda);
    DBGridVendas->DefinirColunas(colunasVendas());
    // Takes the values of the row asked for, not of the current record. cores_ is read at each
    // call, so after a colour change a repaint is enough. When the rule gives no background, the
    // result is an invalid QColor.
    DBGridVendas->CorFundo = [this](int Linha) {
        const TCorCelula c = CorCelulaVenda(
            Venda->ValorNaLinha(Linha, Venda->FieldByName(u"DEVVENDA"_s).Index()).toString(),
            Venda->ValorNaLinha(Linha, Venda->FieldByName(u"FATURADO"_s).Index()).toString(), false, cores_);
        return c.Fundo ? corVcl::ParaQColor(*c.Fundo, DBGridVendas->palette()) : QColor();
    };
    // Passes the same arguments as the background callback, so both colours of a row come from the
    // same state; change the two together.
    DBGridVendas->CorFonte = [this](int Linha) {
        const TCorCelula c = CorCelulaVenda(
            Venda->ValorNaLinha(Linha, Venda->FieldByName(u"DEVVENDA"_s).Index()).toString(),
            Venda->ValorNaLinha(Linha, Venda->FieldByName(u"FATURADO"_s).Index()).toString(), false, cores_);
        return c.Fonte ? corVcl::ParaQColor(*c.Fonte, DBGridVendas->palette()) : QColor();
    };

    Aviso = rotulo(this, u"Processando! Aguarde até os dados serem montados"_s, "Aviso");
    QFont fonte = Aviso->font();
    fonte.setBold(true);
    Aviso->setFont(fonte);
    Aviso->setStyleSheet(u"color: blue;"_s);
    Aviso->setAlignment(Qt::AlignCenter);
    Aviso->hide();

    LbTotVendidoFat = rotulo(this, QString::fromLatin1(kTotalVendasVazio), "LbTotVendidoFat");
    LbTotVendido = rotulo(this, QString::fromLatin1(kTotalVendasVazio), "LbTotVendido");
    BtConfig = new QPushButton(u"Cores"_s, this);
    BtConfig->setObjectName(u"BtConfig"_s);
    BtConfig->setToolTip(u"Configuração da Cor dos Pedidos"_s);
    connect(BtConfig, &QPushButton::clicked, this, &TPaginaVendasHistorico::BtConfigClick);

    auto* totais = new QHBoxLayout;
    totais->addWidget(rotulo(this, u"Total Faturado -->"_s));
    totais->addWidget(LbTotVendidoFat);
    totais->addSpacing(16);
    totais->addWidget(rotulo(this, u"Total -->"_s));
    totais->addWidget(LbTotVendido);
    totais->addWidget(rotulo(this, u"<=(OBS: neste total não são considerados descontos em valor no pedido)"_s));
    totais->addStretch();
    totais->addWidget(BtConfig);
    auto* layout = new QVBoxLayout(this);
    // Grid and notice have the same stretch and a layout skips hidden widgets, so whichever of the
    // two is visible fills the same space.
    layout->addWidget(DBGridVendas, 1);
    layout->addWidget(Aviso, 1);
    layout->addLayout(totais);
}

TPaginaVendasHistorico::~TPaginaVendasHistorico() = default;

void TPaginaVendasHistorico::Inicializa()
{
    const std::unique_ptr<TParafat> parafat = TParametrosBO::getInstancia()->BuscaParafat();
    // Missing parameters count as not "S": the column is then removed as well.
    if (parafat && parafat->GetControlegrade() == u"S"_s)
        return;
    QList<TColunaGrade> colunas = DBGridVendas->Colunas();
    colunas.removeAt(DBGridVendas->IndiceColuna(u"DESCRICAOGRADE"_s));
    DBGridVendas->DefinirColunas(colunas);
}

void TPaginaVendasHistorico::Carregar()
{
    // Without a customer nothing is touched, so rows and totals already shown stay as they are.
    if (!estado_.ComCliente())
        return;
    // The notice stays only while the lines load, also when the load fails.
    struct Aguarde {
        TPaginaVendasHistorico* p;
        ~Aguarde()
        {
            // Pending events are handled while the notice is still up; user input is held back, so
            // a click cannot start another load at this point.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            p->Aviso->hide();
            p->DBGridVendas->show();
        }
    };
    DBGridVendas->hide();
    Aviso->show();
    // The load below blocks the event loop, so the notice has to be painted now or it would not
    // appear in time.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Created after the swap and before the load; its destructor brings the grid back on a normal
    // return and on an exception.
    Aguarde aguarde{this};
    PCarregaVendas();
}

void TPaginaVendasHistorico::PCarregaVendas()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const std::unique_ptr<TParatlm> paratlm = parametros->BuscaParatlm();
    // Without PARATLM the query receives an empty operation code.
    const QString codOper = paratlm ? paratlm->GetCodoperprontaentre() : QString();
    TConsultasHistoricoVendas(TFrmBasico::ConexaoPrincipal())
        .AbreVendas(*Venda, estado_.CodCliente, codOper, filialFiltroHistorico(*parametros));

    const std::unique_ptr<TParafat> parafat = parametros->BuscaParafat();
    // Without PARAFAT both counts of decimals are 0, so the formats are built by FormatosVendas(0,
    // 0).
    const int decimaisPreco = parafat ? parafat->GetDecimaisprecodignf() : 0;
    const int decimaisQtde = parafat ? static_cast<int>(parafat->GetDecimaisqtdeent()) : 0;
    const TFormatosVendas formatos = FormatosVendas(decimaisPreco, decimaisQtde);
    // Works on the rows just opened, so it has to come after AbreVendas; called earlier, it would
    // total the previous customer's lines.
    const TTotaisVendas totais = TotaisVendas(*Venda);
    AplicaFormatosVendas(*Venda, formatos);
    AplicaFormatoData(*Venda, u"DATAPEDIDO"_s);
    // Both labels use the one mask for totals, so they show the same number of decimals.
    LbTotVendidoFat->setText(formatarMascara(formatos.Totais, totais.Faturado));
    LbTotVendido->setText(formatarMascara(formatos.Totais, totais.Total));
    DBGridVendas->AtualizarColunas();
}

void TPaginaVendasHistorico::Limpar()
{
    // Only the two labels are reset; the rows in Venda stay until the next load.
    LbTotVendidoFat->setText(QString::fromLatin1(kTotalVendasVazio));
    LbTotVendido->setText(QString::fromLatin1(kTotalVendasVazio));
}

void TPaginaVendasHistorico::FrameResize()
{
    cores_ = PCarregaCoresPedidos(TFrmBasico::ConexaoPrincipal());
    BtConfig->setEnabled(PodeConfigurarCoresPedidos(ValoresLogin().UsuarioLogado));
    // A scroll area paints its content on the viewport, so that is the widget to update. The
    // repaint runs the colour callbacks again with the new cores_.
    DBGridVendas->viewport()->update();
}

void TPaginaVendasHistorico::resizeEvent(QResizeEvent* Evento)
{
    QWidget::resizeEvent(Evento);
    FrameResize();
}

void TPaginaVendasHistorico::BtConfigClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dialog frees itself when it closes.
    QPointer<TFConfigCorPedidos> tela = new TFConfigCorPedidos(TFrmBasico::ConexaoPrincipal());
    // The wait cursor covers only the building of the dialog; it must be gone before the modal
    // loop starts, or the user would work under it.
    QApplication::restoreOverrideCursor();
    dialogoModal::executar(*tela);
    // The QPointer turns null if the dialog was deleted during the modal loop, so close is called
    // only on one that still exists.
    if (tela)
        tela->close();
}

int TPaginaVendasHistorico::QuantidadeLinhas() const
{
    return Venda->RecordCount();
}

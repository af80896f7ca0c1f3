/*
 * Fills four tabs of cheques from one data set, which is read again for the active tab whenever
 * the tab or the column order changes. The tab index, the TSubPaginaCheques value and the position
 * in subPaginas_ are one and the same number, and the code casts freely between them. A title
 * click passes through the press filter, which records Ctrl, then through ordem_, which keeps the
 * chosen columns, and ends in PCarregaCheques, where the query does the sorting. The rows and the
 * footer figures come from separate reads made with the same customer, branch and tab.
 */
#include "finance/history/screens/pagina_cheques.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/pagamentos_historico.h"
#include "params/financeiro/paraban.h"
#include "params/parametros_bo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The colour of the discounted cheques not yet written off (8421631).
const QColor kCorDescontado(0xFF, 0x80, 0x80);

// Hands every mouse press on the watched widgets to a function.
class FiltroPressao : public QObject {
public:
    FiltroPressao(QObject* Dono, std::function<void(QMouseEvent*)> Pressao)
        : QObject(Dono), pressao_(std::move(Pressao))
    {
    }
    // The press is only observed: the base class returns false, so the grid or its header still
    // receives the event and reacts as usual.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::MouseButtonPress)
            pressao_(static_cast<QMouseEvent*>(Evento));
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    std::function<void(QMouseEvent*)> pressao_;
};

}  // namespace

TPaginaCheques::TPaginaCheques(TEstadoHistorico& Estado, QWidget* Pai)
    : TPaginaPagamentoBase(Estado, Pai, u"FichaChegues"_s, u"Cheques"_s),
      qryChPreTerc_(std::make_unique<TClientDataSet>())
{
    auto* layout = new QVBoxLayout(widget_);
    pageCheques_ = new QTabWidget(widget_);
    pageCheques_->setObjectName(u"PageCheques"_s);
    layout->addWidget(pageCheques_);
    const QString dica = u"Click sobre o título da coluna para ordenar o Grid"_s;
    // The tabs must be built in the order of the TSubPaginaCheques values, because subPaginaAtiva
    // casts the current tab index straight to that type.
    montarSubPagina(TSubPaginaCheques::Ambos, u"Ambos"_s, u"DBGridAmbos"_s, u"VlrTotalAmbos"_s, u"LblQtdeChqs"_s,
                    u"lblPrazoMedioDias"_s, dica);
    montarSubPagina(TSubPaginaCheques::Baixados, u"Baixados"_s, u"DBGridBaixados"_s, u"VlrTotalBaixados"_s,
                    u"LblChqsBaixados"_s, u"lblPrazoDiasBaixado"_s,
                    u"Clique sobre o título da coluna para ordenar o Grid"_s);
    montarSubPagina(TSubPaginaCheques::NaoBaixados, u"Não Baixados"_s, u"DBGridNBaixados"_s, u"VlrTotalNBaixados"_s,
                    u"LblNaoBaixados"_s, u"lblPrazoMedidoNaoBaixado"_s, dica);
    montarSubPagina(TSubPaginaCheques::Devolvidos, u"Devolvidos"_s, u"DBGridDevolvidos"_s, u"VlrTotalDevolvidos"_s,
                    u"LblQtdeChqsDevol"_s, u"lblPrazoMedidoNaoDevolvido"_s, dica);
    // Connected after the tabs are added: the first addTab already makes its tab current and emits
    // currentChanged, which would start a reload during construction.
    QObject::connect(pageCheques_, &QTabWidget::currentChanged, widget_, [this](int) { PageChequesChange(); });
}

TPaginaCheques::~TPaginaCheques()
{
    LiberarWidget();
}

void TPaginaCheques::montarSubPagina(TSubPaginaCheques Qual, const QString& Titulo, const QString& Grade,
                                     const QString& Total, const QString& Quantidade, const QString& Prazo,
                                     const QString& Dica)
{
    auto* aba = new QWidget(pageCheques_);
    auto* layout = new QVBoxLayout(aba);
    // The enum value is the array index, so the values have to stay within 0 to 3.
    SubPagina& sub = subPaginas_[static_cast<int>(Qual)];
    sub.Grade = NovaGrade(aba, Grade,
                          {{u"CODEMPRESA"_s, u"Empresa"_s},
                           {u"CODBANCO"_s, u"Cód. Banco"_s},
                           {u"CODAGEN"_s, u"Cód Agência"_s},
                           {u"CONTA"_s, u"Conta "_s},
                           {u"NUMCHEQUE"_s, u"Num. Cheque"_s},
                           {u"DT_EMISSAO"_s, u"Dt. Emissão"_s},
                           {u"DT_ENTRADA"_s, u"Dt. Entrada"_s},
                           {u"PRAZOMEDIO"_s, u"Prazo em dias"_s},
                           {u"VLRCHEQUE"_s, u"Vlr. Cheque"_s},
                           {u"VENDEDOR"_s, u"Vendedor "_s},
                           {u"CGCCPF"_s, u"Cpf/Cnpj"_s},
                           {u"BANCO"_s, u"Banco "_s},
                           {u"CARTEIRA"_s, u"Carteira "_s},
                           {u"SACADO"_s, u"Sacado"_s}});
    sub.Grade->setToolTip(Dica);
    // The four grids share this data set. A load therefore replaces the rows behind all of them,
    // not just those of the visible tab.
    sub.Grade->DefinirDataSet(qryChPreTerc_.get());
    sub.Grade->setVisible(false);
    TGradePesquisa* grade = sub.Grade;
    // Qual is captured by value because the grid calls this function long after montarSubPagina
    // has returned.
    sub.Grade->CorFundoCelula = [this, Qual](int Linha, int Coluna) { return corCelula(Qual, Linha, Coluna); };
    if (Qual == TSubPaginaCheques::Ambos) {
        sub.Grade->CorFonte = [this](int Linha) {
            // The field is looked up at each call because a load can change the columns. Without
            // CHDEVOLVIDO, or with a value other than "S", the row gets an invalid QColor instead
            // of red.
            TCampoMemoria* campo = qryChPreTerc_->FindField(u"CHDEVOLVIDO"_s);
            if (campo && qryChPreTerc_->ValorNaLinha(Linha, campo->Index()).toString() == u"S"_s)
                return QColor(Qt::red);
            return QColor();
        };
    }
    // Only a press of the left button with Ctrl alone adds a column.
    auto* filtro = new FiltroPressao(grade, [this](QMouseEvent* e) {
        // Each press rewrites the flag, so a plain click clears an earlier Ctrl. The modifiers are
        // compared for equality: Ctrl+Shift gives false, as does a right click with Ctrl.
        FCtrlPressionado = e->button() == Qt::LeftButton && e->modifiers() == Qt::ControlModifier;
    });
    // Mouse events of a scroll area arrive at its viewport, so the filter goes on the viewports of
    // the grid and of its header. The filter is a child of the grid and is deleted with it.
    grade->viewport()->installEventFilter(filtro);
    grade->horizontalHeader()->viewport()->installEventFilter(filtro);
    grade->horizontalHeader()->setSectionsClickable(true);
    // The header emits sectionClicked on the release, after the press has gone through the filter,
    // so FCtrlPressionado is already up to date when POrdenaCheques reads it.
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, widget_, [this, grade](int Coluna) {
        if (Coluna >= 0 && Coluna < grade->QuantidadeColunas())
            POrdenaCheques(grade->Colunas().at(Coluna).Campo);
    });
    layout->addWidget(sub.Grade, 1);

    auto* rodape = new QGridLayout;
    rodape->addWidget(new QLabel(u"Total:"_s, aba), 0, 0);
    sub.Total = new QLabel(aba);
    sub.Total->setObjectName(Total);
    rodape->addWidget(sub.Total, 0, 1);
    rodape->addWidget(new QLabel(u"Qtde:"_s, aba), 0, 2);
    sub.Quantidade = new QLabel(aba);
    sub.Quantidade->setObjectName(Quantidade);
    rodape->addWidget(sub.Quantidade, 0, 3);
    rodape->addWidget(new QLabel(u"Prazo médio em dias:"_s, aba), 0, 4);
    sub.Prazo = new QLabel(aba);
    sub.Prazo->setObjectName(Prazo);
    rodape->addWidget(sub.Prazo, 0, 5);
    auto* aviso = new QLabel(u"Pressione \"Ctrl\" e clique sobre o título para ordenar múltiplas colunas"_s, aba);
    aviso->setStyleSheet(u"color: red"_s);
    rodape->addWidget(aviso, 1, 0, 1, 6);
    // Just this tab has the legend. PCarregaCheques uses legenda_ without a null test when this
    // tab is active, so the two conditions must stay in step.
    if (Qual == TSubPaginaCheques::NaoBaixados) {
        legenda_ = new QWidget(aba);
        legenda_->setObjectName(u"pnLegendaDescontados"_s);
        auto* linha = new QHBoxLayout(legenda_);
        linha->setContentsMargins(0, 0, 0, 0);
        auto* amostra = new QLabel(legenda_);
        amostra->setFixedSize(16, 16);
        // A label does not paint its background by default; without this the palette colour set
        // below would not be seen.
        amostra->setAutoFillBackground(true);
        QPalette paleta = amostra->palette();
        paleta.setColor(QPalette::Window, kCorDescontado);
        amostra->setPalette(paleta);
        linha->addWidget(amostra);
        linha->addWidget(new QLabel(u"Descontados não baixados"_s, legenda_));
        linha->addStretch();
        rodape->addWidget(legenda_, 2, 0, 1, 6);
    }
    layout->addLayout(rodape);
    pageCheques_->addTab(aba, Titulo);
}

TSubPaginaCheques TPaginaCheques::subPaginaAtiva() const
{
    // currentIndex is -1 when there is no tab; qMax turns that into 0, so the result can be used
    // as an index.
    return static_cast<TSubPaginaCheques>(qMax(0, pageCheques_->currentIndex()));
}

// Two rules in order of priority. On "Não Baixados" a row with VALORDESCONTADO above 0.001 and
// LANCADO other than "S" is coloured across all its cells: 150.00 with "N" is, 150.00 with "S" or
// 0.00 with "N" is not. Otherwise a cell in a column of the current order gets the tooltip
// background, and the remaining cells an invalid colour.
QColor TPaginaCheques::corCelula(TSubPaginaCheques Qual, int Linha, int Coluna) const
{
    if (Qual == TSubPaginaCheques::NaoBaixados) {
        TCampoMemoria* descontado = qryChPreTerc_->FindField(u"VALORDESCONTADO"_s);
        TCampoMemoria* lancado = qryChPreTerc_->FindField(u"LANCADO"_s);
        if (descontado && lancado && qryChPreTerc_->ValorNaLinha(Linha, descontado->Index()).toDouble() > 0.001 &&
            qryChPreTerc_->ValorNaLinha(Linha, lancado->Index()).toString() != u"S"_s)
            return kCorDescontado;
    }
    const TGradePesquisa* grade = subPaginas_[static_cast<int>(Qual)].Grade;
    if (Coluna >= 0 && Coluna < grade->QuantidadeColunas() && ordem_.FColunaOrdenada(grade->Colunas().at(Coluna).Campo))
        return grade->palette().color(QPalette::ToolTipBase);
    return {};
}

void TPaginaCheques::sondarColunas()
{
    if (!colunasSondadas_) {
        comDevolucao_ = TConsultasHistoricoCheques(Conexao()).TemColunasDevolucao();
        // Set after the read, so that a read that throws is tried again at the next call.
        colunasSondadas_ = true;
    }
}

void TPaginaCheques::Carregar()
{
    sondarColunas();
    if (!comDevolucao_ && subPaginaAtiva() == TSubPaginaCheques::Devolvidos) {
        // The tab is left before it is hidden, with the signal blocked: otherwise
        // PageChequesChange would run a load of its own before the one at the end of this method.
        const QSignalBlocker bloqueio(pageCheques_);
        pageCheques_->setCurrentIndex(0);
    }
    pageCheques_->setTabVisible(static_cast<int>(TSubPaginaCheques::Devolvidos), comDevolucao_);
    if (!estado_.ComCliente())
        return;
    for (SubPagina& sub : subPaginas_)
        sub.Grade->setVisible(true);
    PCarregaCheques();
}

void TPaginaCheques::PCarregaCheques()
{
    // Repeated here because a tab change or a title click reaches this method without passing
    // through Carregar, and comDevolucao_ shapes the query. After the first successful read it
    // costs nothing.
    sondarColunas();
    const QString filial = filialFiltroHistorico();
    // Taken once, so that the query, the totals and the labels filled below refer to the same tab.
    const TSubPaginaCheques qual = subPaginaAtiva();
    if (qual == TSubPaginaCheques::NaoBaixados) {
        const auto paraban = TParametrosBO::getInstancia()->RetornaParabanco();
        // The legend is hidden only when the parameters exist and the option equals 1; with a null
        // paraban it is shown.
        legenda_->setVisible(!(paraban && paraban->GetBaixaChequeFactoring() == 1));
    }
    PCopiaConsultaDataSet(Conexao(),
                          TConsultasHistoricoCheques::ConsultaCheques(estado_.CodCliente, filial, qual,
                                                                      ordem_.Campos(), comDevolucao_),
                          *qryChPreTerc_);
    PFormataCamposHistorico(*qryChPreTerc_);
    PMascaraCampoHistorico(*qryChPreTerc_, u"VLRCHEQUE"_s, u"###0.00"_s);
    // All grids are updated, since the data set they share has just been refilled.
    for (SubPagina& sub : subPaginas_)
        sub.Grade->AtualizarColunas();

    const TTotaisCheques totais = TConsultasHistoricoCheques(Conexao()).Totais(estado_.CodCliente, filial, qual);
    const SubPagina& sub = subPaginas_[static_cast<int>(qual)];
    if (const std::optional<int> prazo = PrazoMedioCheques(totais))
        sub.Prazo->setText(QString::number(*prazo));
    sub.Total->setText(TextoTotalCheques(totais.Total));
    sub.Quantidade->setText(QString::number(totais.Quantidade));
}

void TPaginaCheques::POrdenaCheques(const QString& Campo)
{
    // The new order takes effect through a fresh query, and only when ordem_ returns true;
    // otherwise the rows stay as they are.
    if (ordem_.POrdenaCheques(Campo, FCtrlPressionado))
        PCarregaCheques();
}

void TPaginaCheques::PageChequesChange()
{
    // Cleared before the load, because PCarregaCheques passes ordem_.Campos() to the query.
    ordem_.Limpar();
    if (estado_.ComCliente())
        PCarregaCheques();
}

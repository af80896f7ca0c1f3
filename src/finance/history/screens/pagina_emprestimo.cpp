/*
 * Lists loans and returns of goods for a customer, limited by an optional period and a type.
 * Leaving a date field runs saidaData, which rewrites the field's text and may show a warning; it
 * does not start a search. PCarregaEmprestimos reads the fields as they are at that moment,
 * refills the data set bound to the grid and updates its columns. Two flags, verificando_ and
 * encerrando_, keep focus changes caused by the page itself from being treated as the user's exit.
 */
#include "finance/history/screens/pagina_emprestimo.h"

#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "finance/history/consultas_historico_emprestimos.h"
#include "finance/history/pagamentos_historico.h"
#include "finance/history/periodo_emprestimos.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs a function when the user leaves the watched edit for another
// control (Tab, Shift+Tab, a click, a shortcut): not when another window
// takes the focus, nor when the edit is destroyed.
class FiltroSaida : public QObject {
public:
    FiltroSaida(QObject* Dono, std::function<void()> Saida) : QObject(Dono), saida_(std::move(Saida)) {}
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(Evento)->reason();
            if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason ||
                motivo == Qt::ShortcutFocusReason)
                saida_();
        }
        // The base class returns false, so the edit still handles its own loss of focus.
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    std::function<void()> saida_;
};

QLineEdit* campoData(QWidget* Pai, const QString& Nome)
{
    auto* campo = new QLineEdit(Pai);
    campo->setObjectName(Nome);
    // With this mask an empty field is not an empty string: text() drops the blanks and gives
    // "//", while displayText() gives "__/__/____". That is why emptiness is tested with
    // DataPeriodoVazia and not with isEmpty.
    campo->setInputMask(u"99/99/9999;_"_s);
    campo->setFixedWidth(90);
    return campo;
}

}  // namespace

TPaginaEmprestimo::TPaginaEmprestimo(TEstadoHistorico& Estado, QWidget* Pai)
    : TPaginaPagamentoBase(Estado, Pai, u"PageEmprestimo"_s, u"Empréstimo"_s),
      qEmprestimo_(std::make_unique<TClientDataSet>())
{
    auto* layout = new QVBoxLayout(widget_);
    auto* filtros = new QHBoxLayout;
    auto* periodo = new QGroupBox(u"Período"_s, widget_);
    auto* linhaPeriodo = new QHBoxLayout(periodo);
    dataIni_ = campoData(periodo, u"DataIni"_s);
    dataFim_ = campoData(periodo, u"DataFim"_s);
    linhaPeriodo->addWidget(dataIni_);
    linhaPeriodo->addWidget(new QLabel(u"a"_s, periodo));
    linhaPeriodo->addWidget(dataFim_);
    filtros->addWidget(periodo);
    tipo_ = new TRadioGroup(u"Tipo"_s, {u"Empréstimo"_s, u"Devolução"_s, u"Todos"_s}, 3, widget_);
    tipo_->setObjectName(u"rgTipo"_s);
    // The position in the list above doubles as the TTipoEmprestimoHistorico value, here and in
    // PCarregaEmprestimos, so captions and enum must keep the same order.
    tipo_->SetItemIndex(static_cast<int>(TTipoEmprestimoHistorico::Todos));
    filtros->addWidget(tipo_);
    btPesquisa_ = new QPushButton(u"Pesquisar"_s, widget_);
    btPesquisa_->setObjectName(u"btPesquisa"_s);
    filtros->addWidget(btPesquisa_);
    filtros->addStretch();
    layout->addLayout(filtros);

    gridEmprestimo_ = NovaGrade(widget_, u"GridEmprestimo"_s,
                                {{u"CODEMPRESTIMO"_s, u"Empréstimo"_s},
                                 {u"CODDEVOLUCAO"_s, u"Devolução"_s},
                                 {u"TIPOEMPRESTIMO"_s, u"Tipo"_s},
                                 {u"DT_EMPRESTIMO"_s, u"Data"_s},
                                 {u"CODPROD"_s, u"Cód Prod."_s},
                                 {u"DESCRICAO"_s, u"Produto"_s},
                                 {u"PRECOUNIT"_s, u"Preço"_s},
                                 {u"QUANTIDADE"_s, u"Quantidade "_s},
                                 {u"TOTAL"_s, u"Total "_s}});
    gridEmprestimo_->DefinirDataSet(qEmprestimo_.get());
    layout->addWidget(gridEmprestimo_, 1);

    QObject::connect(btPesquisa_, &QPushButton::clicked, widget_, [this] { btPesquisaClick(); });
    // Each filter is a child of the edit it watches and is deleted with it.
    dataIni_->installEventFilter(new FiltroSaida(dataIni_, [this] { DataIniExit(); }));
    dataFim_->installEventFilter(new FiltroSaida(dataFim_, [this] { DataFimExit(); }));
}

TPaginaEmprestimo::~TPaginaEmprestimo()
{
    // The edits lose the focus while they are destroyed: not an exit.
    encerrando_ = true;
    LiberarWidget();
}

void TPaginaEmprestimo::PCarregaEmprestimos()
{
    QDate inicio;
    QDate fim;
    // The period counts only when both ends are filled. With "01/03/2024" in the first field and
    // nothing in the second, both dates stay null and go to the query that way, so a single date
    // does not limit the list.
    if (!DataPeriodoVazia(dataIni_->text()) && !DataPeriodoVazia(dataFim_->text())) {
        inicio = DataDoPeriodo(dataIni_->text());
        fim = DataDoPeriodo(dataFim_->text());
    }
    const auto tipo = static_cast<TTipoEmprestimoHistorico>(tipo_->ItemIndex());
    PCopiaConsultaDataSet(Conexao(),
                          TConsultasHistoricoEmprestimos::ConsultaEmprestimos(estado_.CodCliente, inicio, fim, tipo),
                          *qEmprestimo_);
    PFormataCamposHistorico(*qEmprestimo_);
    gridEmprestimo_->AtualizarColunas();
}

void TPaginaEmprestimo::btPesquisaClick()
{
    PCarregaEmprestimos();
    // Focus moves to the grid so that the result can be browsed from the keyboard at once.
    gridEmprestimo_->setFocus();
}

void TPaginaEmprestimo::DataIniExit()
{
    saidaData(dataIni_, dataFim_, true);
}

void TPaginaEmprestimo::DataFimExit()
{
    saidaData(dataFim_, dataIni_, false);
}

void TPaginaEmprestimo::saidaData(QLineEdit* Campo, QLineEdit* Outro, bool Inicial)
{
    // The warning moves the focus back: that exit is not checked again.
    if (verificando_ || encerrando_)
        return;
    // Raised before the text is set and the warning shown, as either may lead back into this
    // method, for this field or for the other one.
    verificando_ = true;
    // The field being left is passed with displayText, which keeps the blank positions: a lone day
    // reads "05/__/____", where text() would give "05//". Inicial tells which end of the period is
    // being left.
    const TSaidaDataPeriodo saida = FSaidaDataPeriodo(Campo->displayText(), Outro->text(), Inicial);
    // Written back whether or not there is a warning, so the field always shows the text the check
    // settled on.
    Campo->setText(saida.Texto);
    if (!saida.Aviso.isEmpty())
        TMessageUtil::MostrarAlerta(saida.Aviso, Campo);
    verificando_ = false;
}

/*
 * Runs the agenda's month calendar, the window of the chosen day and the panel that prints a
 * period. The calendar panel and the print panel share one place in the layout, and
 * BtImprimirClick and btnCancelarImpressaoClick swap them together with the bottom buttons. The
 * key handlers look at which of the two is shown, or where the focus is, before they act. Printing
 * gathers the period and the marked hours, reads the rows through TAgendaBO and lets it write them
 * to the list. The day's window is held by a QPointer, which turns null by itself when that window
 * is deleted.
 */
#include "refdata/agenda/screens/calend_agenda.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/validacoes/validacoes.h"
#include "refdata/agenda/agenda_bo.h"
#include "refdata/agenda/screens/agenda.h"
#include "refdata/agenda/screens/painel_calendario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The input mask leaves its slashes in the text of an untouched field, so "//" has to count as
// empty. A partly typed date does not.
bool dataAgendaVazia(const QLineEdit* Data)
{
    return Data->text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

}  // namespace

TFCalendAgenda::TFCalendAgenda(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FCalendAgenda"));
    setWindowTitle(QStringLiteral("Agenda "));
    painel_ = new TPainelCalendario(this);
    BtImprimir = new QPushButton(QStringLiteral(" &Imprimir Agenda- F6"), this);
    BtImprimir->setObjectName(QStringLiteral("BtImprimir"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton* b : {BtImprimir, BtSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtImprimir);
    botoes->addStretch(1);
    botoes->addWidget(BtSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(painel_, 1);
    layout->addLayout(botoes);
    layout->addWidget(new QLabel(QStringLiteral("Para consultar o calendário de um duplo click no dia desejado."), this));

    // The print panel, in the calendar's place while it is shown.
    PnlImpressao = new QGroupBox(QStringLiteral("Impressão da agenda"), this);
    PnlImpressao->setObjectName(QStringLiteral("PnlImpressao"));
    auto* impressao = new QGridLayout(PnlImpressao);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período"), PnlImpressao));
    edtDataIni = new QLineEdit(PnlImpressao);
    edtDataIni->setObjectName(QStringLiteral("edtDataIni"));
    edtDataFim = new QLineEdit(PnlImpressao);
    edtDataFim->setObjectName(QStringLiteral("edtDataFim"));
    for (QLineEdit* d : {edtDataIni, edtDataFim}) {
        d->setInputMask(QStringLiteral("99/99/9999"));
        periodo->addWidget(d);
    }
    impressao->addLayout(periodo, 0, 0, 1, 5);
    for (int hora = 6; hora <= 20; ++hora) {
        auto* c = new QCheckBox(QStringLiteral("%1:00").arg(hora, 2, 10, QLatin1Char('0')), PnlImpressao);
        c->setObjectName(QStringLiteral("chkHora%1").arg(hora, 2, 10, QLatin1Char('0')));
        // Five hours to a row, starting at row 1: 06:00 is at row 1, column 0, and 14:00 (8 hours
        // on) at row 2, column 3.
        impressao->addWidget(c, 1 + (hora - 6) / 5, (hora - 6) % 5);
        // The order matters: horasMarcadas passes the marks by position, and position 0 must be
        // 06:00.
        horas_.append(c);
    }
    chkMarcarTodos = new QCheckBox(QStringLiteral("Marcar todos"), PnlImpressao);
    chkMarcarTodos->setObjectName(QStringLiteral("chkMarcarTodos"));
    connect(chkMarcarTodos, &QCheckBox::toggled, this, [this](bool Marcado) {
        for (QCheckBox* c : horas_)
            c->setChecked(Marcado);
    });
    chkUmDiaPorPagina = new QCheckBox(QStringLiteral("Um dia por página"), PnlImpressao);
    chkUmDiaPorPagina->setObjectName(QStringLiteral("chkUmDiaPorPagina"));
    impressao->addWidget(chkMarcarTodos, 4, 0, 1, 2);
    impressao->addWidget(chkUmDiaPorPagina, 4, 2, 1, 3);
    btnImprimirAgenda = new QPushButton(QStringLiteral("Imprimir"), PnlImpressao);
    btnImprimirAgenda->setObjectName(QStringLiteral("btnImprimirAgenda"));
    btnCancelarImpressao = new QPushButton(QStringLiteral("Cancelar"), PnlImpressao);
    btnCancelarImpressao->setObjectName(QStringLiteral("btnCancelarImpressao"));
    for (QPushButton* b : {btnImprimirAgenda, btnCancelarImpressao})
        b->setAutoDefault(false);
    impressao->addWidget(btnImprimirAgenda, 5, 3);
    impressao->addWidget(btnCancelarImpressao, 5, 4);
    // Position 1 is just below the calendar panel and above the buttons. Both have the same
    // stretch, so whichever is visible fills the space.
    layout->insertWidget(1, PnlImpressao, 1);
    PnlImpressao->hide();

    connect(painel_->Calendario(), &QCalendarWidget::activated, this, [this] { AbreDia(); });
    connect(BtImprimir, &QPushButton::clicked, this, &TFCalendAgenda::BtImprimirClick);
    connect(btnImprimirAgenda, &QPushButton::clicked, this, &TFCalendAgenda::btnImprimirAgendaClick);
    connect(btnCancelarImpressao, &QPushButton::clicked, this, &TFCalendAgenda::btnCancelarImpressaoClick);
    connect(BtSair, &QPushButton::clicked, this, &TFCalendAgenda::Fechar);
    painel_->DefineData(relogio::hoje());
}

TFCalendAgenda::~TFCalendAgenda()
{
    // The day's window is a child of this window's parent, so destroying the calendar would not
    // take it along.
    if (agenda_)
        agenda_->close();
}

TFAgenda* TFCalendAgenda::Dia() const
{
    // Null before the first AbreDia and again once the day's window has been deleted.
    return agenda_.data();
}

void TFCalendAgenda::AbreDia()
{
    if (!agenda_) {
        // Qt::Window below makes it a window of its own although it has a parent.
        agenda_ = new TFAgenda(parentWidget());
        agenda_->setWindowFlag(Qt::Window);
        // Back on the calendar when the day's window goes.
        connect(agenda_, &QObject::destroyed, this, [this] {
            raise();
            activateWindow();
        });
    }
    // The day is set before show(), so that the Show event already loads the right one. If the
    // window is already visible, DefineDia loads the day itself.
    agenda_->DefineDia(painel_->Data());
    agenda_->show();
    agenda_->raise();
}

bool TFCalendAgenda::TeclaEnter(int& Tecla)
{
    // Enter on the calendar opens the day (the calendar itself reports it).
    if (painel_->Calendario()->isAncestorOf(focusWidget()) || focusWidget() == painel_->Calendario())
        return true;
    // Enter on a date checks the period first; if it is refused, the key is dropped and the base
    // class is not reached. The cast holds because the focus was just compared with the two date
    // fields.
    if ((focusWidget() == edtDataIni || focusWidget() == edtDataFim) && !DataExit(static_cast<QLineEdit*>(focusWidget()))) {
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFCalendAgenda::TeclaEsc(int& Tecla)
{
    // With the print panel shown, Esc only goes back to the calendar; the base class gets the key
    // when the panel is hidden.
    if (PnlImpressao->isVisible()) {
        Tecla = 0;
        btnCancelarImpressaoClick();
        return true;
    }
    return TFrmBasico::TeclaEsc(Tecla);
}

bool TFCalendAgenda::TeclaAcima(int& Tecla)
{
    // The arrow belongs to the calendar unless the print panel is shown.
    if (!PnlImpressao->isVisible())
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

bool TFCalendAgenda::TeclaF6(int& Tecla)
{
    Tecla = 0;
    // The button is hidden while the print panel is shown, so a second F6 does not reset the dates
    // and hours already chosen.
    if (BtImprimir->isVisible())
        BtImprimirClick();
    return true;
}

void TFCalendAgenda::BtImprimirClick()
{
    painel_->hide();
    BtImprimir->hide();
    BtSair->hide();
    PnlImpressao->show();
    edtDataIni->setText(ValoresLogin().DataMovimento);
    edtDataFim->setText(ValoresLogin().DataMovimento);
    // toggled is emitted only on a change. If the box were still ticked from last time with 10:00
    // cleared by hand, setting it to true alone would leave 10:00 clear; going through false marks
    // every hour again.
    chkMarcarTodos->setChecked(false);
    chkMarcarTodos->setChecked(true);
    edtDataIni->setFocus();
}

// Undoes what BtImprimirClick hid and showed; Esc and btnImprimirAgendaClick use it too. The dates
// and marks stay in the fields until the panel is next opened, which resets all but "Um dia por
// página".
void TFCalendAgenda::btnCancelarImpressaoClick()
{
    PnlImpressao->hide();
    painel_->show();
    BtImprimir->show();
    BtSair->show();
    painel_->Calendario()->setFocus();
}

bool TFCalendAgenda::DataExit(QLineEdit* Data)
{
    // An empty date takes the session's movement date and is accepted without checking the period.
    if (dataAgendaVazia(Data)) {
        Data->setText(ValoresLogin().DataMovimento);
        return true;
    }
    // The texts go through local copies that are written back afterwards, so the fields show what
    // FValidaPeriodo leaves in them. "Ini" or "Fim" tells it which date is being left.
    QString inicio = edtDataIni->text();
    QString fim = edtDataFim->text();
    const bool valido = FValidaPeriodo(inicio, fim, edtDataIni->isEnabled(), edtDataFim->isEnabled(),
                                       QStringLiteral("Data Inicial"), QStringLiteral("Data Final"),
                                       Data == edtDataIni ? QStringLiteral("Ini") : QStringLiteral("Fim"), edtDataIni,
                                       edtDataFim);
    edtDataIni->setText(inicio);
    edtDataFim->setText(fim);
    return valido;
}

QList<int> TFCalendAgenda::horasMarcadas() const
{
    QList<bool> marcadas;
    for (const QCheckBox* c : horas_)
        marcadas.append(c->isChecked());
    return TAgendaBO::HorasImpressas(marcadas);
}

void TFCalendAgenda::btnImprimirAgendaClick()
{
    // DataExit runs on Enter, so a click on Imprimir can arrive with a date still empty; it gets
    // the same default here.
    for (QLineEdit* d : {edtDataIni, edtDataFim})
        if (dataAgendaVazia(d))
            d->setText(ValoresLogin().DataMovimento);
    const QString usuario = ValoresLogin().UsuarioLogado;
    const QDate inicio = formatoBR::lerData(edtDataIni->text());
    const QDate fim = formatoBR::lerData(edtDataFim->text());
    // The reminder slot is always among these, so reminders are printed even with no hour marked.
    const QList<int> horas = horasMarcadas();
    const bool umDiaPorPagina = chkUmDiaPorPagina->isChecked();
    QList<TAgendaDao::TLinha> linhas;

    TListaTexto lista;
    lista.Configuracao = objectName();
    lista.Cabecalho = false;
    lista.PaginaFinal = false;
    lista.Largura = 108;
    // Fills linhas for Corpo, so it has to run first. Both lambdas hold this method's locals by
    // reference and are valid only until it returns. With no rows it warns and returns false.
    lista.Preparar = [&] {
        linhas = TAgendaBO(ConexaoPrincipal()).Periodo(usuario, inicio, fim, horas);
        if (!linhas.isEmpty())
            return true;
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe dado para este relatório"));
        return false;
    };
    lista.Corpo = [&](ISaidaListaTexto& Saida) { TAgendaBO::Imprime(Saida, usuario, linhas, umDiaPorPagina); };
    // After a printed list the panel stays for another period; with any other result the calendar
    // comes back.
    if (listaTexto::imprimir(lista) != listaTexto::Resultado::Impressa)
        btnCancelarImpressaoClick();
}

void TFCalendAgenda::closeEvent(QCloseEvent* Evento)
{
    // Closing the calendar does not close a window that is not its child, so this is done by hand.
    if (agenda_)
        agenda_->close();
    TFrmBasico::closeEvent(Evento);
}

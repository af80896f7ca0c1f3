/*
 * Shows one day's notes in a grid and saves them through TAgendaBO. DefineDia sets the wanted day
 * in dia_, and showing or activating the window runs FormActivate, which reads the notes only if
 * carregado_ is another day. The notes as read stay in gravadas_, and BtOkClick hands them back
 * with the edited ones so that the save can tell inserts, updates and deletes apart.
 */
#include "refdata/agenda/screens/agenda.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "refdata/agenda/agenda_bo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Rows are found as hour - 5 throughout, which ties the grid to a first hour of 6 below one
// heading row.
constexpr int kPrimeiraHora = 6;
constexpr int kUltimaHora = 20;
}  // namespace

TFAgenda::TFAgenda(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FAgenda"));
    setWindowTitle(QStringLiteral("Agenda - Cadastro de Compromissos"));
    // One heading row and 15 hours: 06:00 is row 1 and 20:00 is row 15.
    grdAgenda = new QTableWidget(16, 2, this);
    grdAgenda->setObjectName(QStringLiteral("grdAgenda"));
    grdAgenda->horizontalHeader()->hide();
    grdAgenda->verticalHeader()->hide();
    grdAgenda->horizontalHeader()->setStretchLastSection(true);
    auto fixa = [](const QString& Texto) {
        auto* item = new QTableWidgetItem(Texto);
        // Without the editable flag the headings and hours cannot be typed over; the note cells
        // keep the default flags.
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    grdAgenda->setItem(0, 0, fixa(QStringLiteral("Horários")));
    grdAgenda->setItem(0, 1, fixa(QStringLiteral("Descrição")));
    for (int hora = kPrimeiraHora; hora <= kUltimaHora; ++hora) {
        grdAgenda->setItem(hora - 5, 0, fixa(QStringLiteral("%1:00").arg(hora, 2, 10, QLatin1Char('0'))));
        // The item must exist from the start, because FormActivate and BtOkClick use item()
        // without a null test.
        grdAgenda->setItem(hora - 5, 1, new QTableWidgetItem);
    }
    EdLembrete = new QLineEdit(this);
    EdLembrete->setObjectName(QStringLiteral("EdLembrete"));
    EdLembrete->setMaxLength(65);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton* b : {BtOk, BtSair})
        b->setAutoDefault(false);
    auto* lembrete = new QHBoxLayout;
    lembrete->addWidget(new QLabel(QStringLiteral("Lembretes:"), this));
    lembrete->addWidget(EdLembrete, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdAgenda, 1);
    layout->addLayout(lembrete);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFAgenda::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &TFAgenda::Fechar);
}

TFAgenda::~TFAgenda() = default;

void TFAgenda::DefineDia(const QDate& Data)
{
    dia_ = Data;
    // A visible window may already be active and get no new event, so it loads at once; a hidden
    // one loads on its Show event.
    if (isVisible())
        FormActivate();
}

bool TFAgenda::event(QEvent* Evento)
{
    if (Evento->type() == QEvent::Show || Evento->type() == QEvent::WindowActivate)
        FormActivate();
    return TFrmBasico::event(Evento);
}

void TFAgenda::FormActivate()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    setWindowTitle(QStringLiteral("Agenda do dia %1 de %2 de %3 do Usuário %4")
                       .arg(dia_.day())
                       .arg(FMesExtenso(dia_.month()))
                       .arg(dia_.year())
                       .arg(usuario));
    // Coming back to the window on the same day must not read again, or the text typed but not
    // saved would be lost.
    if (dia_ == carregado_)
        return;
    for (int hora = kPrimeiraHora; hora <= kUltimaHora; ++hora)
        grdAgenda->item(hora - 5, 1)->setText(QString());
    EdLembrete->clear();
    try {
        gravadas_ = TAgendaBO(ConexaoPrincipal()).Le(usuario, dia_);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // Set only after a successful read, so a failed one is tried again at the next activation.
    carregado_ = dia_;
    // Slots outside the reminder and 06:00 to 20:00 are not shown; BtOkClick does not send them
    // either, so saving leaves their rows alone.
    for (auto it = gravadas_.cbegin(); it != gravadas_.cend(); ++it) {
        if (it.key() == TAgendaDao::HoraLembrete)
            EdLembrete->setText(it.value());
        else if (it.key() >= kPrimeiraHora && it.key() <= kUltimaHora)
            grdAgenda->item(it.key() - 5, 1)->setText(it.value());
    }
}

void TFAgenda::BtOkClick()
{
    QMap<int, QString> notas;
    // Empty cells are sent too, since an empty text is how a stored note gets deleted.
    for (int hora = kPrimeiraHora; hora <= kUltimaHora; ++hora)
        notas.insert(hora, grdAgenda->item(hora - 5, 1)->text());
    notas.insert(TAgendaDao::HoraLembrete, EdLembrete->text());
    try {
        // The day written is carregado_, the one gravadas_ was read for, and not dia_. On failure
        // the window stays open with the typed text.
        TAgendaBO(ConexaoPrincipal()).Grava(ValoresLogin().UsuarioLogado, carregado_, gravadas_, notas);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    Fechar();
}

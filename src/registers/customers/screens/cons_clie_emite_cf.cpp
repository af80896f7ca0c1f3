/*
 * Shows a modal window that searches customers by part of the name, by code, or by freight-letter
 * customers alone, and lists the rows found in a read-only grid. The window holds no search logic:
 * it builds its controls, registers them by name, and forwards clicks, leaving the code box and
 * being shown to the engine in motor_. The engine works back through the view interface, handing
 * over rows and asking the window to close. Controls must be registered before the engine and the
 * connections are made, because both constructor lookups go by name.
 */
#include "registers/customers/screens/cons_clie_emite_cf.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFConsClieEmiteCF::TFConsClieEmiteCF(QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoConsClieEmiteCF>(controles_, *this)
{
    // From here the order matters: montarTela fills controles_, the engine then receives this
    // window as its view, and only then can the signals be tied to engine steps.
    setObjectName(u"FConsClieEmiteCF"_s);
    setWindowTitle(QString::fromUtf8(TConsultaClientesCF::kTitulo));
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    motor_ = std::make_unique<TConsultaClientesCF>(*this, ConexaoPrincipal());
    // The cast is unchecked, so each name passed here must be one montarTela registered for a
    // button. Going through protegido turns an exception in the step into a message.
    const auto botao = [this](const char16_t* Nome, void (TConsultaClientesCF::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(QString::fromUtf16(Nome))),
                &QAbstractButton::clicked, this, [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao(u"BtPesquisar", &TConsultaClientesCF::BtPesquisarClick);
    botao(u"BtLimpar", &TConsultaClientesCF::BtLimparClick);
    botao(u"BtSair", &TConsultaClientesCF::BtSairClick);
    // editingFinished comes on Enter as well as on loss of focus, so CodClienteExit can run while
    // the cursor is still in the box.
    connect(static_cast<QLineEdit*>(controles_.Controle(u"CodCliente"_s)), &QLineEdit::editingFinished, this,
            [this] { protegido([this] { motor_->CodClienteExit(); }); });
    Instancia() = this;
}

TFConsClieEmiteCF::~TFConsClieEmiteCF()
{
    // The shared pointer is cleared only if it still points here, so destroying one window can't
    // unregister another that took its place.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFConsClieEmiteCF>& TFConsClieEmiteCF::Instancia()
{
    static QPointer<TFConsClieEmiteCF> instancia;
    return instancia;
}

void TFConsClieEmiteCF::Abrir(QWidget* Pai)
{
    // The result of new is not kept because the constructor stores the window in Instancia(),
    // which the next line reads. WA_DeleteOnClose frees it on closing.
    if (!Instancia())
        new TFConsClieEmiteCF(Pai);
    dialogoModal::executar(*Instancia());
}

void TFConsClieEmiteCF::montarTela()
{
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };
    auto* geral = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QString::fromUtf8(TConsultaClientesCF::kTitulo), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setFrameShape(QFrame::Panel);
    QFont f = cabecalho->font();
    f.setBold(true);
    cabecalho->setFont(f);
    geral->addWidget(cabecalho);

    auto* filtros = new QGridLayout;
    geral->addLayout(filtros);
    auto* lblNome = new QLabel(u"Parte do &nome a ser pesquisado"_s, this);
    registra(lblNome, u"lblNomeCliente"_s);
    auto* nome = new QLineEdit(this);
    registra(nome, u"edtNomeCliente"_s);
    // textEdited reports only what the user types, so the setText below doesn't call this again.
    // setText sends the cursor to the end, hence the saved position: a letter typed at position 2
    // of a longer name leaves the cursor there.
    connect(nome, &QLineEdit::textEdited, nome, [nome](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            const int pos = nome->cursorPosition();
            nome->setText(Texto.toUpper());
            nome->setCursorPosition(pos);
        }
    });
    lblNome->setBuddy(nome);
    filtros->addWidget(lblNome, 0, 0);
    filtros->addWidget(nome, 1, 0);
    auto* lblCod = new QLabel(u"Código do c&liente"_s, this);
    registra(lblCod, u"lblCodCliente"_s);
    auto* cod = new QLineEdit(this);
    cod->setMaxLength(8);
    cod->setFixedWidth(cod->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    registra(cod, u"CodCliente"_s);
    lblCod->setBuddy(cod);
    filtros->addWidget(lblCod, 0, 1);
    filtros->addWidget(cod, 1, 1);
    auto* frete = new QCheckBox(u"Consultar somente Carta &Frete"_s, this);
    registra(frete, u"CkCartaFrete"_s);
    filtros->addWidget(frete, 2, 0, 1, 2);

    grade_ = new QTableWidget(0, 5, this);
    grade_->setHorizontalHeaderLabels({u"NOMECLIENTE"_s, u"CODCLI"_s, u"CARTAFRETE"_s, u"NOTINHAS"_s, u"CTF"_s});
    grade_->setColumnWidth(0, 300);
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    registra(grade_, u"DBGrid1"_s);
    geral->addWidget(grade_, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (const auto& [nomeBotao, legenda] : {std::pair{u"BtPesquisar"_s, u"&Consultar"_s},
                                             std::pair{u"BtLimpar"_s, u"&Limpar"_s}, std::pair{u"BtSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, this);
        // Keeps Enter in a text box from pressing one of these buttons by default.
        b->setAutoDefault(false);
        registra(b, nomeBotao);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    resize(640, 460);
}

void TFConsClieEmiteCF::protegido(const std::function<void()>& Acao)
{
    // Exceptions must not escape into Qt's event loop, so anything derived from std::exception
    // ends here as a message.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFConsClieEmiteCF::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    protegido([this] { motor_->FormShow(); });
}

void TFConsClieEmiteCF::DefinirResultado(const QList<QStringList>& Linhas)
{
    TFuncoesTela::PreencherGradeLeitura(grade_, Linhas);
}

void TFConsClieEmiteCF::Fechar()
{
    // The qualified name reaches the base form's closing; a plain Fechar() would call this
    // override again without end.
    TFrmBasico::Fechar();
}

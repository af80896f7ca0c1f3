/*
 * Builds the small modal window that asks what to print of an exchange and hands the answer back
 * as a number. Escolher makes the form on the stack, runs it and reads Opcao; the three print
 * buttons end in escolhe, which stores the number and accepts, while Sair and Esc reject.
 * Registrar puts Escolher in two registry slots, so callers reach the window without naming its
 * class.
 */
#include "sales/exchanges/screens/frm_impressao_troca.h"

#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmImpressaoTroca::TfrmImpressaoTroca(QWidget* Pai) : TFrmBasico(Pai)
{
    // Escolher keeps the form on the stack and reads Opcao after it closes, so Qt must not delete
    // it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmImpressaoTroca"));
    setWindowTitle(QStringLiteral("Impressão de Troca"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    grpOpcoes = new QGroupBox(QStringLiteral("O que deseja fazer? "), this);
    grpOpcoes->setObjectName(QStringLiteral("grpOpcoes"));
    auto* opcoes = new QHBoxLayout(grpOpcoes);
    auto botao = [&](const char* Nome, const QString& Texto, const QString& Dica) {
        auto* b = new QPushButton(Texto, grpOpcoes);
        b->setObjectName(QLatin1String(Nome));
        b->setToolTip(Dica);
        // Without this, Enter in a dialog could press a push button the user had not chosen.
        b->setAutoDefault(false);
        b->setMinimumSize(170, 60);
        opcoes->addWidget(b);
        return b;
    };
    btnReimprimirComprovante = botao("btnReimprimirComprovante", QStringLiteral("&Reimprimir Comprovante"),
                                     QStringLiteral("Reimprime o comprovante da troca"));
    btnImprimirListagem = botao("btnImprimirListagem", QStringLiteral("&Imprimir Listagem"),
                                QStringLiteral("Imprime a listagem completa da troca"));
    btnImprimirMeiaFolha = botao("btnImprimirMeiaFolha", QStringLiteral("Imprimir &Meia Folha"),
                                 QStringLiteral("Imprime a listagem completa da troca"));
    layout->addWidget(grpOpcoes);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    rodape->addWidget(btnSair);
    layout->addLayout(rodape);

    connect(btnReimprimirComprovante, &QPushButton::clicked, this,
            &TfrmImpressaoTroca::btnReimprimirComprovanteClick);
    connect(btnImprimirListagem, &QPushButton::clicked, this, &TfrmImpressaoTroca::btnImprimirListagemClick);
    connect(btnImprimirMeiaFolha, &QPushButton::clicked, this, &TfrmImpressaoTroca::btnImprimirMeiaFolhaClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmImpressaoTroca::btnSairClick);
    FormCreate();
}

TfrmImpressaoTroca::~TfrmImpressaoTroca() = default;

void TfrmImpressaoTroca::FormCreate()
{
    Opcao = 0;
}

void TfrmImpressaoTroca::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmImpressaoTroca::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    FormShow();
}

void TfrmImpressaoTroca::escolhe(int Valor)
{
    // Opcao is stored before accept() ends the modal run, because Escolher reads it straight
    // afterwards.
    Opcao = Valor;
    accept();
}

void TfrmImpressaoTroca::btnReimprimirComprovanteClick() { escolhe(1); }
void TfrmImpressaoTroca::btnImprimirListagemClick() { escolhe(2); }
void TfrmImpressaoTroca::btnImprimirMeiaFolhaClick() { escolhe(3); }
void TfrmImpressaoTroca::btnSairClick() { reject(); }

bool TfrmImpressaoTroca::TeclaEsc(int& Tecla)
{
    // Zeroing the key and answering true marks Esc as used, so the rejection happens here and
    // nowhere else.
    Tecla = 0;
    reject();
    return true;
}

int TfrmImpressaoTroca::Escolher(const QString& Comprovante)
{
    TfrmImpressaoTroca form;
    if (!Comprovante.isEmpty())
        form.btnReimprimirComprovante->setText(Comprovante);
    // Opcao counts only with an accepted result: the half-sheet button gives 3, closing the window
    // gives 0.
    return dialogoModal::executar(form) == QDialog::Accepted ? form.Opcao : 0;
}

void TfrmImpressaoTroca::Registrar()
{
    // A lambda is needed here because a pointer to Escolher loses its default argument; the second
    // slot passes the receipt caption itself.
    Registro<TTelaImpressaoTroca>::registrar([] { return Escolher(); });
    Registro<TTelaImpressaoTrocaGravacao>::registrar(&TfrmImpressaoTroca::Escolher);
}

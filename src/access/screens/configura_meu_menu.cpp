/*
 * Lets a user tick which menu options go into a personal menu and stores the choice per user and
 * system. Configurar runs the dialog modally and then calls Salvar whichever way it was closed, so
 * saving reads the widgets of a closed but still living screen. Salvar writes only the differences
 * from what is stored, inside one transaction, and rebuilds the menu after the commit. Row i of
 * the list stands for opcoes_[i] throughout, so the two must keep the same order and length.
 */
#include "access/screens/configura_meu_menu.h"

#include "access/meu_menu_dao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Start, commit and rollback in Salvar all take this same descriptor, so they refer to one
// transaction.
TTransactionDesc descritorMeuMenu()
{
    TTransactionDesc d;
    d.TransactionID = 1;
    d.IsolationLevel = xilREADCOMMITTED;
    return d;
}

}  // namespace

TfrmConfiguraMeuMenu::TfrmConfiguraMeuMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                                           IItemMenuAcesso* Raiz, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao), usuario_(Usuario), sistema_(Sistema), raiz_(Raiz)
{
    // Configurar owns the screen: it saves after the screen has closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmConfiguraMeuMenu"));
    setWindowTitle(QStringLiteral("Opção de Menu"));
    resize(460, 480);

    auto* titulo = new QLabel(QStringLiteral("Marque as Opções para 'Meu Menu'"), this);
    OpcaoMenu = new QListWidget(this);
    OpcaoMenu->setObjectName(QStringLiteral("OpcaoMenu"));
    SpeedButton1 = new QPushButton(QStringLiteral("Desmarcar Todas"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    ckOrdenarMenus = new QCheckBox(QStringLiteral("Ordenar menus"), this);
    ckOrdenarMenus->setObjectName(QStringLiteral("ckOrdenarMenus"));
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    btSair->setObjectName(QStringLiteral("btSair"));
    // With autoDefault off, pressing Enter in the list does not trigger one of these buttons and
    // close the screen by accident.
    for (QPushButton* b : {SpeedButton1, btOk, BtCancelar, btSair})
        b->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo, 1);
    topo->addWidget(SpeedButton1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ckOrdenarMenus);
    botoes->addStretch(1);
    botoes->addWidget(btOk);
    botoes->addWidget(BtCancelar);
    botoes->addWidget(btSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(OpcaoMenu, 1);
    layout->addLayout(botoes);

    connect(SpeedButton1, &QPushButton::clicked, this, &TfrmConfiguraMeuMenu::DesmarcarTodas);
    // Cancelar does not close the screen; it rereads the stored marks and drops the unsaved ticks.
    connect(BtCancelar, &QPushButton::clicked, this, &TfrmConfiguraMeuMenu::CarregaOpcoes);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    // Only the user's own click informs, not the initial reading.
    connect(ckOrdenarMenus, &QCheckBox::clicked, this, &TfrmConfiguraMeuMenu::ckOrdenarMenusClick);

    // The options are gathered once, before the first fill. CarregaOpcoes can then rebuild the
    // rows repeatedly without changing which option a row number means.
    opcoes_ = TNiveisAcessoMenu::OpcoesMeuMenu(raiz_);
    CarregaOpcoes();
    ckOrdenarMenus->setChecked(TMeuMenuDao(conexao_).OrdenaMenu(usuario_) == QLatin1String("S"));
}

TfrmConfiguraMeuMenu::~TfrmConfiguraMeuMenu() = default;

// Rows are added in the order of opcoes_, with none skipped, because Salvar finds them again by
// index. The "&" that marks a shortcut key is removed, as a list would show it literally.
void TfrmConfiguraMeuMenu::CarregaOpcoes()
{
    OpcaoMenu->clear();
    TMeuMenuDao dao(conexao_);
    for (const TNiveisAcessoMenu::OpcaoMeuMenu& opcao : opcoes_) {
        auto* linha = new QListWidgetItem(opcao.Caminho + opcao.Item->Caption().remove(QLatin1Char('&')), OpcaoMenu);
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(dao.Existe(usuario_, sistema_, opcao.Item->Name()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmConfiguraMeuMenu::DesmarcarTodas()
{
    for (int i = 0; i < OpcaoMenu->count(); ++i)
        OpcaoMenu->item(i)->setCheckState(Qt::Unchecked);
}

void TfrmConfiguraMeuMenu::ckOrdenarMenusClick(bool Marcado)
{
    // The login sorts the menus; nothing is reordered here.
    if (Marcado)
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Somente a partir do próximo acesso ao sistema os menus serão organizados."));
}

// The changes are written first and the question is asked afterwards, while the transaction is
// still open, so a "no" simply rolls them back. Two new ticks and one removed give mudancas = 3,
// and closing without Ok then asks; with 0 it commits silently. The sort wish is not counted, but
// a rollback discards it too.
void TfrmConfiguraMeuMenu::Salvar(bool Aceito)
{
    const TTransactionDesc descritor = descritorMeuMenu();
    // Work already pending on this connection is committed here, so a later rollback undoes only
    // what this method wrote.
    if (conexao_->InTransaction())
        conexao_->Commit(descritor);
    conexao_->StartTransaction(descritor);
    int mudancas = 0;
    try {
        TMeuMenuDao dao(conexao_);
        for (size_t i = 0; i < opcoes_.size(); ++i) {
            IItemMenuAcesso* item = opcoes_[i].Item;
            const bool marcada = OpcaoMenu->item(static_cast<int>(i))->checkState() == Qt::Checked;
            // Comparing with the stored state means an unchanged option causes no write and does
            // not count as a change.
            const bool gravada = dao.Existe(usuario_, sistema_, item->Name());
            if (marcada && !gravada) {
                dao.Inclui(usuario_, sistema_, item->Name(), item->Caption().remove(QLatin1Char('&')));
                ++mudancas;
            } else if (!marcada && gravada) {
                dao.Exclui(usuario_, sistema_, item->Name());
                ++mudancas;
            }
        }
        dao.GravaOrdenaMenu(usuario_, ckOrdenarMenus->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    } catch (...) {
        // The transaction is closed before the exception travels on to Configurar, which shows it.
        conexao_->Rollback(descritor);
        throw;
    }
    // Closed without "&Ok" and no option changed: only the sort wish may
    // differ, and it is kept rather than left pending in an open
    // transaction.
    if (!Aceito && mudancas > 0 && !TMessageUtil::Perguntar(QStringLiteral("Deseja salvar as alterações?"))) {
        conexao_->Rollback(descritor);
        return;
    }
    conexao_->Commit(descritor);
    // This runs after the commit, so the menu is rebuilt from the saved choice; a refused save
    // returns earlier and leaves the menu as it was.
    MontaMeuMenu(conexao_, usuario_, raiz_, sistema_);
}

// The screen lives on the stack inside the try block, so it is already destroyed when an error
// message appears. Errors from building the screen are caught here as well as those from saving.
void TfrmConfiguraMeuMenu::Configurar(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                                      IItemMenuAcesso* Raiz)
{
    try {
        TfrmConfiguraMeuMenu tela(Conexao, Usuario, Sistema, Raiz);
        const int resultado = dialogoModal::executar(tela);
        tela.Salvar(resultado == QDialog::Accepted);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TfrmConfiguraMeuMenu::MontaMeuMenu(TSQLConnection* Conexao, const QString& Usuario, IItemMenuAcesso* Raiz,
                                        const QString& Sistema)
{
    TNiveisAcessoMenu(Conexao, Usuario, QString(), Sistema).PMontaMeuMenu(Raiz);
}

// The hook passes Raiz before Sistema while Configurar takes them the other way round, so the
// lambda swaps them.
void TfrmConfiguraMeuMenu::Registrar()
{
    TNiveisAcessoMenu::definirConfiguradorMeuMenu(
        [](TSQLConnection* Conexao, const QString& Usuario, IItemMenuAcesso* Raiz, const QString& Sistema) {
            Configurar(Conexao, Usuario, Sistema, Raiz);
        });
}

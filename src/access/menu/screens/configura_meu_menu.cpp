/*
 * Shows the user a check list of menu options and hands the choice to meuMenu_, which does the
 * reading and writing. Registrar ties Configurar to the own menu; Configurar builds the screen,
 * runs it modally and then calls Salvar whichever way it was closed. Until then the checks live in
 * the list widget alone. List row i stands for option i of meuMenu_.Opcoes(), and both loading and
 * saving depend on that order.
 */
#include "access/menu/screens/configura_meu_menu.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmConfiguraMeuMenu::TfrmConfiguraMeuMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                                           IItemMenuAcesso* Raiz, QWidget* Pai)
    : TFrmBasico(Pai), meuMenu_(Conexao, Usuario, Sistema, Raiz)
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
    // Push buttons inside a QDialog are auto-default, so Enter in the list would press one of
    // them. With this off, Enter does not clear or close by accident.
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
    connect(BtCancelar, &QPushButton::clicked, this, &TfrmConfiguraMeuMenu::CarregaOpcoes);
    // Both accept and reject close the screen; the difference reaches Salvar as the result of
    // dialogoModal::executar.
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    // Only the user's own click informs, not the initial reading.
    connect(ckOrdenarMenus, &QCheckBox::clicked, this, &TfrmConfiguraMeuMenu::ckOrdenarMenusClick);

    CarregaOpcoes();
    // Read here and not in CarregaOpcoes, so "&Cancelar" restores the option checks but leaves the
    // sort box as the user set it.
    ckOrdenarMenus->setChecked(meuMenu_.OrdenaMenu());
}

TfrmConfiguraMeuMenu::~TfrmConfiguraMeuMenu() = default;

// Deletes the rows and appends them again in the order of Opcoes(), so unsaved checks are lost.
// Adding, sorting or skipping rows here would make Salvar report checks for the wrong options.
void TfrmConfiguraMeuMenu::CarregaOpcoes()
{
    OpcaoMenu->clear();
    const QList<bool> marcadas = meuMenu_.Marcadas();
    for (size_t i = 0; i < meuMenu_.Opcoes().size(); ++i) {
        auto* linha = new QListWidgetItem(TConfiguracaoMeuMenu::Texto(meuMenu_.Opcoes()[i]), OpcaoMenu);
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        // value() answers false past the end of marcadas. Unchecked is set explicitly because a
        // row without a check state shows no box.
        linha->setCheckState(marcadas.value(static_cast<int>(i)) ? Qt::Checked : Qt::Unchecked);
    }
}

// Changes the screen alone; "&Cancelar" brings the stored checks back as long as the screen is
// open.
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

// Collects one flag per row, top to bottom, so marcadas[i] belongs to Opcoes()[i].
void TfrmConfiguraMeuMenu::Salvar(bool Aceito)
{
    QList<bool> marcadas;
    for (int i = 0; i < OpcaoMenu->count(); ++i)
        marcadas << (OpcaoMenu->item(i)->checkState() == Qt::Checked);
    // The question goes in as a function, so Grava decides whether it has to be asked at all.
    meuMenu_.Grava(marcadas, ckOrdenarMenus->isChecked(), Aceito,
                   [] { return TMessageUtil::Perguntar(QStringLiteral("Deseja salvar as alterações?")); });
}

void TfrmConfiguraMeuMenu::Configurar(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                                      IItemMenuAcesso* Raiz)
{
    // The try also covers the constructor, which already reads the options, so a failure to open
    // the screen is shown in the same way as a failure to save.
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
    TConfiguracaoMeuMenu::MontaMeuMenu(Conexao, Usuario, Raiz, Sistema);
}

void TfrmConfiguraMeuMenu::Registrar()
{
    Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::registrar(
        [](TSQLConnection* Conexao, const QString& Usuario, IItemMenuAcesso* Raiz, const QString& Sistema) {
            // The registered signature has Raiz before Sistema, Configurar the other way round.
            Configurar(Conexao, Usuario, Sistema, Raiz);
        });
}

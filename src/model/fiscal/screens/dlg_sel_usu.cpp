/*
 * Turns a slash-delimited list of names into check boxes and back again. SelecionaUsuarios builds
 * the dialog, adjusts its wording, has carregar fill the list and, when the dialog is accepted,
 * takes the new list from Resultado. Both directions use the same format, so the text answered
 * here can be given back as the current list next time.
 */
#include "model/fiscal/screens/dlg_sel_usu.h"

#include "access/usuarios/cadusua.h"
#include "core/db/sql_connection.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/fiscal/usuarios_permissao_nf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFDlgSelUsu::TFDlgSelUsu(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FDlgSelUsu"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    auto* geral = new QVBoxLayout(this);
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    // Two columns of names, filled top to bottom.
    Lista->setFlow(QListView::TopToBottom);
    // With the top-to-bottom flow, wrapping starts a new column when one is full; Adjust lays the
    // names out again when the list is resized.
    Lista->setWrapping(true);
    Lista->setResizeMode(QListView::Adjust);
    geral->addWidget(Lista);

    const QStringList aviso = {
        QStringLiteral("ATENÇÃO!"),
        QStringLiteral("As  permissões de faturamento  definidas aqui"),
        QStringLiteral("são   independentes   dos   níveis de  acesso"),
        QStringLiteral("definidos  no  cadastro  de  usuários, ou seja,"),
        QStringLiteral("mesmo usuários com permissões apenas para"),
        QStringLiteral("acesso/consulta  poderão  faturar pedidos se"),
        QStringLiteral("seu nome for marcado nesta tela."),
    };
    QList<QLabel*> linhas;
    for (const QString& texto : aviso) {
        auto* l = new QLabel(texto, this);
        l->setStyleSheet(QStringLiteral("color: red;"));
        linhas << l;
        geral->addWidget(l);
    }
    // Positions 1 and 5 are the two lines SelecionaUsuarios rewords; a line added to or taken from
    // the warning above them shifts these indexes.
    LbAviso2 = linhas.at(1);
    LbAviso2->setObjectName(QStringLiteral("LbAviso2"));
    LbAviso6 = linhas.at(5);
    LbAviso6->setObjectName(QStringLiteral("LbAviso6"));

    auto* botoes = new QHBoxLayout();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton* b : {BtOk, BtCancelar}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // click one of them.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFDlgSelUsu::~TFDlgSelUsu() = default;

void TFDlgSelUsu::carregar(TSQLConnection* Conexao, const QString& Atuais)
{
    Lista->clear();
    const auto usuarios = usuariosPermissaoNF::ListaUsuarios(Conexao);
    // A null list of users ends the loop at once and leaves the dialog empty.
    for (int i = 0; usuarios && i < usuarios->Count(); ++i) {
        const QString nome = usuarios->GetItem(i)->GetUsuario().trimmed();
        auto* item = new QListWidgetItem(nome, Lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A name counts only between two slashes: ANA is not MARIANA.
        item->setCheckState(Atuais.contains(QLatin1Char('/') + nome + QLatin1Char('/')) ? Qt::Checked
                                                                                       : Qt::Unchecked);
    }
}

QString TFDlgSelUsu::Resultado() const
{
    // Starting with the slash puts one on both sides of every name: ANA and JOSE checked give
    // "/ANA/JOSE/", none checked gives "/". A name in the old list that matches no listed user is
    // not carried over.
    QString r = QStringLiteral("/");
    for (int i = 0; i < Lista->count(); ++i) {
        if (Lista->item(i)->checkState() == Qt::Checked)
            r += Lista->item(i)->text() + QLatin1Char('/');
    }
    return r;
}

bool TFDlgSelUsu::TeclaEnter(int& Tecla)
{
    // Enter confirms nothing while Cancelar is offered.
    if (BtCancelar->isVisible()) {
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

void TFDlgSelUsu::SelecionaUsuarios(TSQLConnection* Conexao, const QString& Titulo, QString& Result,
                                    bool Faturamento, const QString& Atuais)
{
    // Set before anything can fail or be cancelled, so the caller then still has the current list.
    Result = Atuais;
    auto* dialogo = new TFDlgSelUsu();
    // The unique_ptr below owns the dialog and Resultado is read after it closes; deletion on
    // close would break both.
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<TFDlgSelUsu> dono(dialogo);
    dialogo->setWindowTitle(Titulo);
    if (!Faturamento) {
        dialogo->LbAviso2->setText(QStringLiteral("As  permissões  de  gravação  definidas  aqui"));
        dialogo->LbAviso6->setText(QStringLiteral("acesso/consulta  poderão  gravar  pedidos se"));
    }
    dialogo->carregar(Conexao, Atuais);
    TThreadDataAnalyticsRest::RegistrarRotina(Titulo);
    if (dialogoModal::executar(*dialogo) == QDialog::Accepted)
        Result = dialogo->Resultado();
}

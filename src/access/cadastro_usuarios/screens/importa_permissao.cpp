/*
 * Lets the operator pick one source user in a grid and copies that user's access rights over those
 * of UsuarioDestino. The constructor lists the possible sources; a click or a key on a row goes
 * through MarcaLinha, which shows the mark and keeps the login in UsuarioOrigem. BtOkClick relies
 * on UsuarioOrigem, not on the grid, then confirms and hands the copy to
 * acessosUsuario::ImportaPermissoes. The dialog ends accepted just when that call returned without
 * an exception.
 */
#include "access/cadastro_usuarios/screens/importa_permissao.h"

#include "access/cadastro_usuarios/acessos_usuario.h"
#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFImportaPermissao::TFImportaPermissao(QWidget* Dono, const QString& Destino)
    : QDialog(Dono), UsuarioDestino(Destino)
{
    setObjectName(QStringLiteral("FImportaPermissao"));
    setWindowTitle(QStringLiteral("Importar Configurações de Acesso de Outro Usuário"));
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    grade_ = new QTableWidget(0, 2, this);
    grade_->setObjectName(QStringLiteral("Grade"));
    grade_->setHorizontalHeaderLabels({QStringLiteral("Marcar"), QStringLiteral("Usuário")});
    grade_->horizontalHeaderItem(0)->setForeground(Qt::red);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->verticalHeader()->hide();
    // The grid receives the keys before the dialog does, so they are caught on the grid; an Enter
    // it left unhandled would reach the dialog and could click a button.
    grade_->installEventFilter(this);
    connect(grade_, &QTableWidget::cellClicked, this, [this](int l, int) { MarcaLinha(l); });

    // Blank logins and the target user get no row, so neither can be chosen as the source.
    for (const QString& usuario : cadastroUsuarios::Usuarios(TFrmBasico::ConexaoPrincipal())) {
        if (usuario.isEmpty() || usuario == UsuarioDestino.trimmed())
            continue;
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        // Both cells need an item, even the empty mark cell, because MarcaLinha uses item()
        // without testing for null.
        grade_->setItem(l, 0, new QTableWidgetItem);
        grade_->setItem(l, 1, new QTableWidgetItem(usuario));
    }

    auto* grupo = new QGroupBox(QStringLiteral("Dados a serem importados:"), this);
    todosModulos_ = new QRadioButton(QStringLiteral("De todos os módulos"), grupo);
    todosModulos_->setObjectName(QStringLiteral("RbTodosModulos"));
    todosModulos_->setChecked(true);
    auto* esteModulo = new QRadioButton(QStringLiteral("Somente este módulo"), grupo);
    esteModulo->setObjectName(QStringLiteral("RbEsteModulo"));
    auto* lg = new QVBoxLayout(grupo);
    lg->addWidget(todosModulos_);
    lg->addWidget(esteModulo);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BtOk"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BtCancelar"));
    connect(ok, &QPushButton::clicked, this, &TFImportaPermissao::BtOkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addWidget(grupo);
    layout->addLayout(botoes);
}

void TFImportaPermissao::MarcaLinha(int Linha)
{
    // Clearing the whole mark column first keeps a single source: with row 0 marked, choosing row
    // 2 leaves the dot in row 2 alone.
    for (int i = 0; i < grade_->rowCount(); ++i)
        grade_->item(i, 0)->setText(QString());
    if (Linha < 0 || Linha >= grade_->rowCount())
        return;
    grade_->item(Linha, 0)->setText(QStringLiteral("."));
    UsuarioOrigem = grade_->item(Linha, 1)->text();
}

void TFImportaPermissao::BtOkClick()
{
    if (UsuarioOrigem.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione o usuário para importar os acessos!"));
        return;
    }
    if (!TMessageUtil::Confirmar(QStringLiteral("Todas as configurações de acesso do usuário ") + UsuarioDestino
                                 + QStringLiteral(" serão perdidas!") + QStringLiteral("\r")
                                 + QStringLiteral("Confirma importação?"))) {
        // Refusing the confirmation closes the dialog as cancelled, whereas a missing selection
        // above leaves it open.
        reject();
        return;
    }
    try {
        // An empty system code asks for the rights of all modules; otherwise the copy is limited
        // to the system of the current login.
        acessosUsuario::ImportaPermissoes(TFrmBasico::ConexaoPrincipal(), UsuarioDestino, UsuarioOrigem,
                                          todosModulos_->isChecked() ? QString() : ValoresLogin().CodigoSistema);
    } catch (const std::exception& e) {
        // The failure is shown here because an exception must not escape from a slot into Qt's
        // event loop. The dialog stays open with its selection, so the operator can try again or
        // cancel.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    accept();
}

bool TFImportaPermissao::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(Evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            MarcaLinha(grade_->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

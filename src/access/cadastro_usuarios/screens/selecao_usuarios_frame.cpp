/*
 * Edits one permission column for many users at once, as a list with a check box per user.
 * PCarregar loads the users for a column and must come before FGravar, which writes the marks back
 * into the same objects and saves them. The column name is resolved to a TCadusua property at run
 * time, so the frame needs no code per permission. Rows of lista_ and entries of usuarios_
 * correspond by index.
 */
#include "access/cadastro_usuarios/screens/selecao_usuarios_frame.h"

#include "access/usuarios/cadusua.h"
#include "access/usuarios/usuario_bo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QListWidget>
#include <QMetaProperty>
#include <QVBoxLayout>

namespace {

QMetaProperty propriedadeUsuario(const QString& Coluna)
{
    const int i = objetoRtti::indicePropriedade(&TCadusua::staticMetaObject, Coluna);
    return i < 0 ? QMetaProperty() : TCadusua::staticMetaObject.property(i);
}

}  // namespace

TSelecaoUsuariosFrame::TSelecaoUsuariosFrame(QWidget* Pai) : QGroupBox(Pai)
{
    setObjectName(QStringLiteral("SelecaoUsuariosFrame"));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("ListaUsuarios"));
    lista_->setViewMode(QListView::ListMode);
    lista_->setFlow(QListView::TopToBottom);
    lista_->setWrapping(true);  // two columns of names
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista_);
    // Reports a mark changed by the operator; the code that sets marks in bulk blocks this signal.
    connect(lista_, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* Item) { emit marcaMudou(Item->checkState() == Qt::Checked); });
}

TSelecaoUsuariosFrame::~TSelecaoUsuariosFrame() = default;

void TSelecaoUsuariosFrame::PCarregar(const QString& Coluna)
{
    coluna_ = Coluna;
    // Without the blocker, setting the marks while loading would emit marcaMudou for the rows.
    const QSignalBlocker bloqueio(lista_);
    lista_->clear();
    usuarios_ = TUsuarioBO::getInstancia()->ListaPermissao(Coluna);
    if (!usuarios_)
        return;
    const QMetaProperty p = propriedadeUsuario(Coluna);
    for (TCadusua* u : usuarios_->Itens()) {
        auto* item = new QListWidgetItem(u->GetUsuario().trimmed(), lista_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // With no matching property the users are still listed, but unchecked.
        item->setCheckState(p.isValid() && p.readOnGadget(u).toBool() ? Qt::Checked : Qt::Unchecked);
    }
}

bool TSelecaoUsuariosFrame::FGravar()
{
    // Nothing loaded means nothing to save, which counts as success.
    if (!usuarios_)
        return true;
    const QMetaProperty p = propriedadeUsuario(coluna_);
    // Pairs row and user by position, so the list must not be sorted or filtered after PCarregar.
    for (int i = 0; i < usuarios_->Count() && i < lista_->count(); ++i) {
        const bool marcado = lista_->item(i)->checkState() == Qt::Checked;
        TCadusua* u = usuarios_->GetItem(i);
        // A flag column keeps true/false; a number column 1/0.
        if (p.metaType().id() == QMetaType::Bool)
            p.writeOnGadget(u, marcado);
        else
            p.writeOnGadget(u, marcado ? 1 : 0);
    }
    return TUsuarioBO::getInstancia()->GravaPermissao(coluna_, *usuarios_);
}

// Stops at the first unchecked row; an empty list counts as fully marked.
bool TSelecaoUsuariosFrame::GetMarcarTodos() const
{
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->checkState() != Qt::Checked)
            return false;
    return true;
}

void TSelecaoUsuariosFrame::SetMarcarTodos(bool Valor)
{
    // Keeps the bulk change silent, so the owner gets no marcaMudou for the rows changed here.
    const QSignalBlocker bloqueio(lista_);
    for (int i = 0; i < lista_->count(); ++i)
        lista_->item(i)->setCheckState(Valor ? Qt::Checked : Qt::Unchecked);
}

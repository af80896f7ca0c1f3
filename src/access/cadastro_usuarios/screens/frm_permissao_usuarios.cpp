#include "access/cadastro_usuarios/screens/frm_permissao_usuarios.h"

#include "access/cadastro_usuarios/screens/selecao_usuarios_frame.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPermissaoUsuarios::TfrmPermissaoUsuarios(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("frmPermissaoUsuarios"));
    setWindowTitle(QStringLiteral("Permissão de usuários"));
    frame_ = new TSelecaoUsuariosFrame(this);
    todos_ = new QCheckBox(QStringLiteral("Todos"), this);
    todos_->setObjectName(QStringLiteral("chkTodos"));
    info_ = new QPushButton(QStringLiteral("?"), this);
    info_->setObjectName(QStringLiteral("btnInfo"));
    info_->hide();
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    confirmar->setObjectName(QStringLiteral("btnConfirmar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(todos_, &QCheckBox::clicked, this, &TfrmPermissaoUsuarios::todosClick);
    connect(frame_, &TSelecaoUsuariosFrame::marcaMudou, this, [this](bool Marcado) {
        if (!Marcado) {
            const QSignalBlocker bloqueio(todos_);
            todos_->setChecked(false);
        }
    });
    connect(info_, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "Ao negar permissão de acesso a aba de preços ao usuário,\rcaso a informação de qualquer tipo de preço "
            "seja obrigatória\ra inclusão de novos produtos para esse usuário será bloqueada."));
    });
    connect(confirmar, &QPushButton::clicked, this, [this] {
        // Saved before accept, so the dialog closes only once FGravar has returned.
        frame_->FGravar();
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(todos_);
    botoes->addWidget(info_);
    botoes->addStretch();
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addLayout(botoes);
}

void TfrmPermissaoUsuarios::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    frame_->PCarregar(CampoCadUsua.toUpper());
    frame_->setTitle(TituloGroupBox);
    info_->setVisible(ExibirBtnInfo);
    const QSignalBlocker bloqueio(todos_);
    // Must follow PCarregar, as the state of the box is taken from the loaded marks.
    todos_->setChecked(frame_->GetMarcarTodos());
}

void TfrmPermissaoUsuarios::todosClick()
{
    // Fewer than all checked: all of them; else none.
    const bool todosMarcados = frame_->GetMarcarTodos();
    frame_->SetMarcarTodos(!todosMarcados);
    const QSignalBlocker bloqueio(todos_);
    // The click has already flipped the box by itself, so its state is overwritten with the one
    // decided from the frame. If the last user was checked by hand, the box is still off: the
    // click turns it on, the frame reports all marked, and both end unchecked.
    todos_->setChecked(!todosMarcados);
}

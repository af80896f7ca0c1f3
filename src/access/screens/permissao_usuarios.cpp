#include "access/screens/permissao_usuarios.h"

#include "access/cadusua.h"
#include "access/usuario_bo.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QMetaProperty propriedadePermissao(const QString& Coluna)
{
    const QMetaObject& m = TCadusua::staticMetaObject;
    for (int i = m.propertyOffset(); i < m.propertyCount(); ++i)
        if (Coluna.compare(QLatin1String(m.property(i).name()), Qt::CaseInsensitive) == 0)
            return m.property(i);
    throw Exception(QStringLiteral("Propriedade \"%1\" não encontrada no usuário.").arg(Coluna));
}

}  // namespace

TfrmPermissaoUsuarios::TfrmPermissaoUsuarios(const QString& Coluna, const QString& Titulo, bool MostraInformacao,
                                             QWidget* Pai)
    : TFrmBasico(Pai), coluna_(Coluna)
{
    setObjectName(QStringLiteral("frmPermissaoUsuarios"));
    setWindowTitle(QStringLiteral("Permissão de usuários"));
    gbUsuarios = new QGroupBox(Titulo, this);
    gbUsuarios->setObjectName(QStringLiteral("gbUsuarios"));
    lstUsuarios = new QListWidget(gbUsuarios);
    lstUsuarios->setObjectName(QStringLiteral("lstUsuarios"));
    chkTodos = new QCheckBox(QStringLiteral("Todos"), gbUsuarios);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    btnInformacao = new QPushButton(QStringLiteral("?"), gbUsuarios);
    btnInformacao->setObjectName(QStringLiteral("btnInformacao"));
    btnInformacao->setAutoDefault(false);
    btnInformacao->setVisible(MostraInformacao);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(chkTodos);
    topo->addStretch(1);
    topo->addWidget(btnInformacao);
    auto* grupo = new QVBoxLayout(gbUsuarios);
    grupo->addLayout(topo);
    grupo->addWidget(lstUsuarios, 1);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    barra->addWidget(btnConfirmar);
    barra->addWidget(btnCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(gbUsuarios, 1);
    principal->addLayout(barra);
    resize(380, 420);

    connect(chkTodos, &QCheckBox::clicked, this, &TfrmPermissaoUsuarios::chkTodosClick);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] {
        try {
            btnConfirmarClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnInformacao, &QPushButton::clicked, this, &TfrmPermissaoUsuarios::btnInformacaoClick);
}

TfrmPermissaoUsuarios::~TfrmPermissaoUsuarios() = default;

void TfrmPermissaoUsuarios::Executa(const QString& Coluna, const QString& Titulo, bool MostraInformacao,
                                    QWidget* Pai)
{
    TfrmPermissaoUsuarios tela(Coluna, Titulo, MostraInformacao, Pai);
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.Carrega();
    dialogoModal::executar(tela);
}

void TfrmPermissaoUsuarios::Carrega()
{
    const QMetaProperty p = propriedadePermissao(coluna_);
    usuarios_ = TUsuarioBO::get()->ListaPermissao(coluna_);
    lstUsuarios->clear();
    for (TCadusua* u : usuarios_->Itens()) {
        auto* item = new QListWidgetItem(u->GetUsuario().trimmed(), lstUsuarios);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(p.readOnGadget(u).toInt() != 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmPermissaoUsuarios::chkTodosClick()
{
    for (int i = 0; i < lstUsuarios->count(); ++i)
        lstUsuarios->item(i)->setCheckState(chkTodos->isChecked() ? Qt::Checked : Qt::Unchecked);
}

void TfrmPermissaoUsuarios::btnConfirmarClick()
{
    const QMetaProperty p = propriedadePermissao(coluna_);
    for (int i = 0; i < lstUsuarios->count() && usuarios_ && i < usuarios_->Itens().size(); ++i) {
        const bool marcado = lstUsuarios->item(i)->checkState() == Qt::Checked;
        p.writeOnGadget(usuarios_->Itens().at(i), p.metaType().id() == QMetaType::Bool ? QVariant(marcado)
                                                                                           : QVariant(marcado ? 1 : 0));
    }
    if (usuarios_)
        TUsuarioBO::get()->GravaPermissao(coluna_, *usuarios_);
    accept();
}

void TfrmPermissaoUsuarios::btnInformacaoClick()
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Ao negar permissão de acesso a aba de preços ao usuário,\rcaso a informação de qualquer tipo "
                       "de preço seja obrigatória\ra inclusão de novos produtos para esse usuário será bloqueada."));
}

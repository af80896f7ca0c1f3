#include "invoicing/dialogs/customer/screens/f_libera_senha.h"

#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/customer/libera_senha_bo.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFLiberaSenha::TFLiberaSenha(QWidget* Dono) : QDialog(Dono)
{
    setObjectName(QStringLiteral("FLiberaSenha"));
    setWindowTitle(QStringLiteral("Liberação com Senha"));
    setFixedSize(300, 120);
    Label1 = new QLabel(QStringLiteral("Entre com a Senha"), this);
    Label1->setGeometry(10, 10, 280, 18);
    EdSenha = new QLineEdit(this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setGeometry(10, 32, 280, 22);
    EdSenha->setMaxLength(15);
    EdSenha->setEchoMode(QLineEdit::Password);
    connect(EdSenha, &QLineEdit::textEdited, EdSenha, [this](const QString& Texto) {
        if (Texto != Texto.toUpper())
            EdSenha->setText(Texto.toUpper());
    });
    BtSenhaAlcada = new QPushButton(QStringLiteral("&Senha Alçada"), this);
    BtSenhaAlcada->setObjectName(QStringLiteral("BtSenhaAlcada"));
    BtSenhaAlcada->setGeometry(60, 80, 110, 25);
    BtSenhaAlcada->setAutoDefault(false);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setGeometry(180, 80, 80, 25);
    BtOk->setDefault(true);
    connect(BtOk, &QPushButton::clicked, this, [this] { guardaDialogo([this] { confirma(); }); });
    connect(BtSenhaAlcada, &QPushButton::clicked, this, [this] {
        if (TLiberaSenhaBO::LiberaGerente())
            accept();
    });
}

bool TFLiberaSenha::Liberar()
{
    TFLiberaSenha dialogo;
    return dialogoModal::executar(dialogo) == QDialog::Accepted;
}

void TFLiberaSenha::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFLiberaSenha::confirma()
{
    switch (TLiberaSenhaBO::ConfereSenha(EdSenha->text())) {
    case TLiberaSenhaBO::TResultado::Vazia:
        return;
    case TLiberaSenhaBO::TResultado::Liberada:
        accept();
        return;
    case TLiberaSenhaBO::TResultado::Invalida:
        EdSenha->clear();
        EdSenha->setFocus();
        return;
    }
}

TfrmModalPerguntaGenerica::TfrmModalPerguntaGenerica(QWidget* Dono) : QDialog(Dono)
{
    setObjectName(QStringLiteral("frmModalPerguntaGenerica"));
    setWindowTitle(QStringLiteral("Alerta"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    LblTitulo = new QLabel(QStringLiteral("Atenção!"), this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblTexto = new QLabel(QStringLiteral("O tipo de operação não está configurado para integrar com o caixa.\rPortanto não "
                                         "será gerado movimentações de caixa para essa nota.\r\rDeseja continuar ?"),
                          this);
    LblTexto->setObjectName(QStringLiteral("LblTexto"));
    LblTexto->setWordWrap(true);
    ChkCiente = new QCheckBox(QStringLiteral("Não exibir novamente."), this);
    ChkCiente->setObjectName(QStringLiteral("ChkCiente"));
    BtOk = new QPushButton(QStringLiteral("&Sim"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("&Não"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ChkCiente);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BitBtn1);
    layout->addWidget(LblTitulo);
    layout->addWidget(LblTexto, 1);
    layout->addLayout(botoes);
    // Esc rejects, as "&Não" does.
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmModalPerguntaGenerica::DefineTitulo(const QString& Titulo) { LblTitulo->setText(Titulo); }
void TfrmModalPerguntaGenerica::DefineMensagem(const QString& Mensagem) { LblTexto->setText(Mensagem); }
void TfrmModalPerguntaGenerica::DefineTextoCiente(const QString& Texto) { ChkCiente->setText(Texto); }
bool TfrmModalPerguntaGenerica::Ciente() const { return ChkCiente->isChecked(); }

void TfrmModalPerguntaGenerica::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

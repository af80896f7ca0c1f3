/*
 * Shows one clickable label per entry of tributacaoServico::Situacoes() and hands the clicked code
 * back to the caller. The constructor stores each code in its label's object name and makes the
 * dialog the label's event filter. That filter turns a mouse release into codigo_ and accepts the
 * dialog, and Selecionar reads codigo_ once the modal run has ended.
 */
#include "registers/taxes/screens/frm_tribut_servico.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "registers/taxes/tributacao_servico.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmTributServico::TFrmTributServico(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FrmTributServico"_s);
    setWindowTitle(u"Tributação do Serviço"_s);

    auto* raiz = new QVBoxLayout(this);
    auto* tabela = new QGroupBox(u"Tabela Tributável"_s, this);
    tabela->setObjectName(u"gbTabela"_s);
    auto* linhas = new QVBoxLayout(tabela);
    for (const tributacaoServico::TSituacao& s : tributacaoServico::Situacoes()) {
        auto* rotulo = new QLabel(s.Codigo + u" - "_s + s.Texto, tabela);
        // The label's name without its first letter is its code.
        rotulo->setObjectName(u"L"_s + s.Codigo);
        // QLabel has no clicked signal, so the hand cursor signals that it can be clicked and the
        // event filter does the work of a button.
        rotulo->setCursor(Qt::PointingHandCursor);
        rotulo->installEventFilter(this);
        linhas->addWidget(rotulo);
        Situacoes.append(rotulo);
    }
    raiz->addWidget(tabela);
    auto* nota = new QLabel(u"Obs: Caso dê um clique no Código/Informação requisitado será preenchido automaticamente "
                            "o campo Tributação."_s,
                            this);
    nota->setObjectName(u"lblObs"_s);
    raiz->addWidget(nota);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSair = FNovoBotao(this, "btnSair", u"&Sair"_s);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmTributServico::Selecionar(QWidget* Owner, QString& Codigo)
{
    Codigo.clear();
    TFrmTributServico picker(Owner);
    // The picker lives on the stack and its code is read after it closes, so Qt must not delete it
    // on close.
    picker.setAttribute(Qt::WA_DeleteOnClose, false);
    dialogoModal::executar(picker);
    Codigo = picker.Codigo();
}

bool TFrmTributServico::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::MouseButtonRelease) {
        if (auto* rotulo = qobject_cast<QLabel*>(Objeto); rotulo && Situacoes.contains(rotulo)) {
            // Drops the leading "L" added by the constructor: "LZ1" gives "Z1" and "LZ12" gives
            // "Z12". The two places must keep the same prefix length.
            codigo_ = rotulo->objectName().mid(1);
            accept();
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

/*
 * Shows caller-supplied lines in a read-only text box coloured like a tooltip, in a modal window
 * that Mostrar() creates, sizes, runs and deletes.
 */
#include "sales/dialogs/screens/frm_informativo_ajuda.h"

#include "core/screens/dialogo_modal.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmInformativoAjuda::TFrmInformativoAjuda(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FrmInformativoAjuda"_s);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(0, 0, 0, 0);
    MemMensagem = new QPlainTextEdit(this);
    MemMensagem->setObjectName(u"MemMensagem"_s);
    MemMensagem->setReadOnly(true);
    QPalette cores = MemMensagem->palette();
    cores.setColor(QPalette::Base, cores.color(QPalette::ToolTipBase));
    cores.setColor(QPalette::Text, cores.color(QPalette::ToolTipText));
    MemMensagem->setPalette(cores);
    geral->addWidget(MemMensagem);
}

void TFrmInformativoAjuda::SetTitulo(const QString& Titulo)
{
    setWindowTitle(Titulo);
}

void TFrmInformativoAjuda::SetAltura(int Altura)
{
    // Each size setter keeps the other dimension, so height and width can be set in either order.
    resize(width(), Altura);
}

void TFrmInformativoAjuda::SetLargura(int Largura)
{
    resize(Largura, height());
}

void TFrmInformativoAjuda::Mostrar(QWidget* Dono, const QString& Titulo, int Altura, int Largura,
                                   const QStringList& Linhas)
{
    // The QPointer becomes null if Dono is destroyed during the modal loop and takes the notice
    // with it; the delete afterwards then does nothing.
    QPointer<TFrmInformativoAjuda> tela = new TFrmInformativoAjuda(Dono);
    tela->SetTitulo(Titulo);
    tela->SetAltura(Altura);
    tela->SetLargura(Largura);
    tela->MemMensagem->setPlainText(Linhas.join(u'\n'));
    dialogoModal::executar(*tela);
    delete tela.data();
}

bool TFrmInformativoAjuda::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    reject();
    return false;
}

/*
 * Collects "title: text" lines in a read-only box and, through an event filter on the whole
 * application, swallows wheel events. The filter goes in with the constructor and out with the
 * destructor, so it works for as long as the object exists, shown or not.
 */
#include "shell/dialogos/screens/informacao_detalhada.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TInformacaoDetalhada::TInformacaoDetalhada(QWidget* Pai) : TFrmBasico(Pai), memo_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("InformacaoDetalhada"));
    setWindowFlag(Qt::FramelessWindowHint);
    resize(609, 119);
    memo_->setObjectName(QStringLiteral("mmInformacao"));
    memo_->setReadOnly(true);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    voltar->setObjectName(QStringLiteral("btnVoltar"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(memo_);
    l->addWidget(voltar, 0, Qt::AlignRight);
    // Set on the application rather than on this dialog, so that wheel events bound for other
    // windows pass through eventFilter too.
    qApp->installEventFilter(this);
}

TInformacaoDetalhada::~TInformacaoDetalhada()
{
    qApp->removeEventFilter(this);
}

void TInformacaoDetalhada::AdicionaInformacao(const QString& Titulo, const QString& Texto)
{
    memo_->appendPlainText(Titulo + QStringLiteral(": ") + Texto);
}

QString TInformacaoDetalhada::Texto() const
{
    return memo_->toPlainText();
}

bool TInformacaoDetalhada::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Returning true ends the event here; everything else takes the base class's path.
    if (Evento->type() == QEvent::Wheel)
        return true;
    return TFrmBasico::eventFilter(Objeto, Evento);
}

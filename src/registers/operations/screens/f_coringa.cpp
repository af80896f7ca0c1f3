/*
 * Builds a fixed-width help window with its labels and button placed in full at once, then lets a
 * timer reveal them by growing the height. showEvent puts the window back to its starting height
 * and starts the timer, so reopening it unrolls it again; cresce adds one step per tick and stops
 * the timer itself.
 */
#include "registers/operations/screens/f_coringa.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kLarguraCoringa = 340;
constexpr int kPassoCoringa = 5;

}  // namespace

TFCoringa::TFCoringa(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FCoringa"));
    setWindowTitle(QStringLiteral("Uso de coringas."));
    // The labels stand at fixed places, so that the window may start far
    // shorter than they need and unroll over them.
    const QStringList textos{
        QStringLiteral("Alguns coringas poderão ser usados sendo substituído nos lançamentos."),
        QStringLiteral("->   *N Será substituído pelo nº do         do documento contábel                  informado."),
        QStringLiteral("->   *L Será substituído por uma string         qualquer."),
        QStringLiteral("->   *DMA Será substituído por uma data         em dia/mês/ano."),
        QStringLiteral("->   *DOC Será substituído pelo documento        contábel."),
    };
    // Five labels 40 pixels apart take topo from 10 to 210, so the button spans 214 to 240, inside
    // the final height. Further labels need a larger kAlturaFinal.
    int topo = 10;
    int n = 1;
    for (const QString& t : textos) {
        auto* rotulo = new QLabel(t, this);
        rotulo->setObjectName(QStringLiteral("Label%1").arg(n++));
        rotulo->setWordWrap(true);
        rotulo->setGeometry(10, topo, kLarguraCoringa - 20, 36);
        topo += 40;
    }
    BtFechar = new QPushButton(QStringLiteral("<ESC>"), this);
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    BtFechar->setGeometry(kLarguraCoringa / 2 - 40, topo + 4, 80, 26);
    connect(BtFechar, &QPushButton::clicked, this, &TFCoringa::Fechar);

    timer_ = new QTimer(this);
    timer_->setInterval(kPassoCoringa);
    connect(timer_, &QTimer::timeout, this, &TFCoringa::cresce);
    setFixedWidth(kLarguraCoringa);
    setMinimumHeight(0);
    resize(kLarguraCoringa, kAlturaInicial);
}

void TFCoringa::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    resize(kLarguraCoringa, kAlturaInicial);
    timer_->start();
}

void TFCoringa::cresce()
{
    // The test is strictly greater, so a height of 260 still grows once: 51 steps from 10 end at
    // 265.
    if (height() > kAlturaFinal) {
        timer_->stop();
        return;
    }
    resize(width(), height() + kPassoCoringa);
}

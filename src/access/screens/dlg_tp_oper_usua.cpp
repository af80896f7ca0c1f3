#include "access/screens/dlg_tp_oper_usua.h"

#include "access/cadastro_usuarios.h"
#include "core/screens/frm_basico.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kNenhumTipo = QStringLiteral("XXX");
const QString kMarca = QStringLiteral("X");
}  // namespace

TFDlgTpOperUsua::TFDlgTpOperUsua(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("FDlgTpOperUsua"));
    setWindowTitle(QStringLiteral("Tipo de Operação por Usuário"));
    grade_ = new QTableWidget(0, 4, this);
    grade_->setObjectName(QStringLiteral("Grade"));
    grade_->setHorizontalHeaderLabels({QString(), QStringLiteral("Selec."), QStringLiteral("Código"),
                                       QStringLiteral("Descrição")});
    grade_->setColumnWidth(0, 10);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->verticalHeader()->hide();
    grade_->installEventFilter(this);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { AlternaLinha(l); });
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("BtOk"));
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    cancela->setObjectName(QStringLiteral("BtCancela"));
    connect(ok, &QPushButton::clicked, this, &TFDlgTpOperUsua::confirmar);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addLayout(botoes);
}

void TFDlgTpOperUsua::PCarregaTipos(const QString& Usuario)
{
    UsuarioTipos = Usuario;
    TemTipos = false;
    const auto tipos = cadastroUsuarios::TiposOperacao(TFrmBasico::ConexaoPrincipal(), Usuario);
    grade_->setRowCount(static_cast<int>(tipos.size()));
    for (int i = 0; i < tipos.size(); ++i) {
        bool marcada = tipos[i].Marcado;
        if (!TiposSelecionados.isEmpty())
            marcada = TiposSelecionados.contains(tipos[i].Codigo);
        grade_->setItem(i, 0, new QTableWidgetItem);
        grade_->setItem(i, 1, new QTableWidgetItem(marcada ? kMarca : QString()));
        grade_->item(i, 1)->setTextAlignment(Qt::AlignCenter);
        grade_->setItem(i, 2, new QTableWidgetItem(tipos[i].Codigo));
        grade_->setItem(i, 3, new QTableWidgetItem(tipos[i].Descricao));
    }
    TemTipos = !tipos.isEmpty();
    if (TemTipos)
        grade_->setCurrentCell(0, 2);
}

bool TFDlgTpOperUsua::Marcada(int Linha) const
{
    return grade_->item(Linha, 1) && grade_->item(Linha, 1)->text() == kMarca;
}

void TFDlgTpOperUsua::AlternaLinha(int Linha)
{
    if (!TemTipos || Linha < 0 || Linha >= grade_->rowCount())
        return;
    grade_->item(Linha, 1)->setText(Marcada(Linha) ? QString() : kMarca);
    Alterado = false;
    for (int i = 0; i < grade_->rowCount(); ++i)
        Alterado = Alterado || Marcada(i);
    if (!Alterado)
        TiposSelecionados = QStringList{kNenhumTipo};
}

void TFDlgTpOperUsua::confirmar()
{
    if (Alterado) {
        TiposSelecionados.clear();
        for (int i = 0; i < grade_->rowCount(); ++i)
            if (Marcada(i))
                TiposSelecionados << grade_->item(i, 2)->text();
    }
    accept();
}

void TFDlgTpOperUsua::PGravaTipos()
{
    if (TiposSelecionados.isEmpty())
        return;
    const QStringList codigos = TiposSelecionados.first() == kNenhumTipo ? QStringList() : TiposSelecionados;
    cadastroUsuarios::GravaTiposOperacao(TFrmBasico::ConexaoPrincipal(), UsuarioTipos, codigos);
}

void TFDlgTpOperUsua::PExcluiTipos(const QString& Usuario)
{
    cadastroUsuarios::ExcluiTiposOperacao(TFrmBasico::ConexaoPrincipal(), Usuario);
}

bool TFDlgTpOperUsua::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(Evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            AlternaLinha(grade_->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

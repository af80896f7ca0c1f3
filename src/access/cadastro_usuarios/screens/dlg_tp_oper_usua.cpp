/*
 * Lets the user mark operation types and keeps the choice pending until the caller asks for it to
 * be written. PCarregaTipos fills the grid, AlternaLinha switches marks, confirmar gathers the
 * marked codes into TiposSelecionados, and PGravaTipos writes that list for the user last loaded.
 * An empty TiposSelecionados means nothing is pending, which differs from a pending choice of no
 * types.
 */
#include "access/cadastro_usuarios/screens/dlg_tp_oper_usua.h"

#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "access/cadastro_usuarios/screens/grade_marcacao.h"
#include "core/screens/frm_basico.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Stands in the pending list for "no type chosen", since an empty list already means that nothing
// is pending.
const QString kNenhumTipo = QStringLiteral("XXX");
const QString kMarca = QStringLiteral("X");
}  // namespace

TFDlgTpOperUsua::TFDlgTpOperUsua(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("FDlgTpOperUsua"));
    setWindowTitle(QStringLiteral("Tipo de Operação por Usuário"));
    grade_ = gradeMarcacao::cria(this, 4, [this](int Linha) { AlternaLinha(Linha); });
    grade_->setHorizontalHeaderLabels({QString(), QStringLiteral("Selec."), QStringLiteral("Código"),
                                       QStringLiteral("Descrição")});
    grade_->setColumnWidth(0, 10);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("BtOk"));
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    cancela->setObjectName(QStringLiteral("BtCancela"));
    // OK goes through confirmar and not straight to accept, because the marks must be copied from
    // the grid to the pending list first.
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
        // Pending choices replace the stored marks altogether: with 01 stored and 02 pending, only
        // 02 is marked. A pending "XXX" is not empty either, so it hides the stored marks as well.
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
    // Ends up true when at least one row is marked, not merely when something changed. With two
    // marks, removing one leaves it true; removing the second makes it false and stores "XXX" as
    // the pending list.
    Alterado = false;
    for (int i = 0; i < grade_->rowCount(); ++i)
        Alterado = Alterado || Marcada(i);
    if (!Alterado)
        TiposSelecionados = QStringList{kNenhumTipo};
}

void TFDlgTpOperUsua::confirmar()
{
    // Without marks the pending list stays as it is: empty if no row was touched, or the "XXX"
    // that AlternaLinha put there.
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
    // Only the first entry is tested because "XXX" is always stored alone. It becomes an empty
    // code list, while 01, 05 is passed on unchanged.
    const QStringList codigos = TiposSelecionados.first() == kNenhumTipo ? QStringList() : TiposSelecionados;
    cadastroUsuarios::GravaTiposOperacao(TFrmBasico::ConexaoPrincipal(), UsuarioTipos, codigos);
}

// Acts on the database at once and leaves the pending list alone.
void TFDlgTpOperUsua::PExcluiTipos(const QString& Usuario)
{
    cadastroUsuarios::ExcluiTiposOperacao(TFrmBasico::ConexaoPrincipal(), Usuario);
}

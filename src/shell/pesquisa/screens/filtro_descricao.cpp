/*
 * Common behaviour of the code-and-description search dialogs. A derived class adds its buttons to
 * botoes_, fills the data set from Resultado() and decides what Enter in the search field does.
 * The answer is written in closeEvent, from the current row, to wherever resposta_ points at that
 * moment.
 */
#include "shell/pesquisa/screens/filtro_descricao.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/funcoes_tela.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFFiltroDescricao::TFFiltroDescricao(QWidget* Pai, const char* NomeGrade, QString CampoCodigo,
                                     TRespostaFiltro& Resposta)
    : TFrmBasico(Pai), campoCodigo_(std::move(CampoCodigo)), resposta_(&Resposta)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(460, 380);
    // Emptied at once, so that an answer left by an earlier search cannot pass for this one's.
    resposta_->Codigo.clear();
    resposta_->Descricao.clear();
    cds_ = new TClientDataSet(this);
    auto* layout = new QVBoxLayout(this);
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    TFuncoesTela::ManterMaiusculas(edtPesquisa);
    layout->addWidget(edtPesquisa);
    grade_ = new TGradePesquisa(this);
    grade_->setObjectName(QLatin1String(NomeGrade));
    grade_->DefinirDataSet(cds_);
    grade_->DefinirColunas({{campoCodigo_, QStringLiteral("Código")},
                            {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true, 300}});
    connect(grade_, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    layout->addWidget(grade_, 1);
    botoes_ = new QHBoxLayout;
    botoes_->addStretch();
    layout->addLayout(botoes_);
}

bool TFFiltroDescricao::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtPesquisa) {
        Tecla = 0;
        EnterNaPesquisa();
        return true;
    }
    if (foco == grade_) {
        Tecla = 0;
        close();
        return true;
    }
    if (PEnterPressionaBotao(foco, Tecla))
        return true;
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFFiltroDescricao::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc is not a cancel: it also ends in closeEvent, which answers with the current row.
    close();
    return true;
}

void TFFiltroDescricao::closeEvent(QCloseEvent* Evento)
{
    // Must come before Close(), since the row is read from the open data set. A null resposta_
    // means that no caller is waiting.
    if (resposta_)
        PGuardaLinhaAtual(cds_, campoCodigo_, resposta_->Codigo, QStringLiteral("DESCRICAO"), resposta_->Descricao);
    cds_->Close();
    TFrmBasico::closeEvent(Evento);
}

/*
 * Gives the payment pages their common parts: one widget that the page owns but its Qt parent may
 * delete first, the main connection, and grids built from pairs of field and title.
 */
#include "finance/history/screens/pagina_pagamento_base.h"

#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/frm_basico.h"

TPaginaPagamentoBase::TPaginaPagamentoBase(TEstadoHistorico& Estado, QWidget* Pai, const QString& Nome,
                                           const QString& Titulo)
    : estado_(Estado), widget_(new QWidget(Pai)), nome_(Nome), titulo_(Titulo)
{
    widget_->setObjectName(Nome);
}

TPaginaPagamentoBase::~TPaginaPagamentoBase()
{
    // When a derived destructor has already made this call, or the parent has deleted the widget,
    // the QPointer is null and the delete does nothing.
    LiberarWidget();
}

TSQLConnection* TPaginaPagamentoBase::Conexao() const
{
    return TFrmBasico::ConexaoPrincipal();
}

TGradePesquisa* TPaginaPagamentoBase::NovaGrade(QWidget* Pai, const QString& NomeGrade,
                                                const QList<QPair<QString, QString>>& Colunas)
{
    auto* grade = new TGradePesquisa(Pai);
    grade->setObjectName(NomeGrade);
    QList<TColunaGrade> colunas;
    for (const auto& [campo, titulo] : Colunas) {
        TColunaGrade coluna;
        coluna.Campo = campo;
        coluna.Titulo = titulo;
        colunas.append(coluna);
    }
    grade->DefinirColunas(colunas);
    return grade;
}

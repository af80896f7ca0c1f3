/*
 * Implements the register interface with plain fields: a test writes them and a dialog reads them
 * back through the overrides. The kind list and the grade lists are handed out by pointer and by
 * reference, so what a dialog changes there is what the test inspects afterwards.
 */
#pragma once

#include "model/produto/grades/screens/cadastro_produto_grade.h"

#include <QListWidget>

// The product register as its grade dialogs see it: product 000001
// ("CAMISA", group 001, subgroup 001) being altered by a user of level "3",
// with its kind check list and empty grade lists.
struct CadastroGradeFalso : ICadastroProdutoGrade {
    CadastroGradeFalso()
    {
        for (const char* t : {"Comum", "Especial", "Composta"}) {
            auto* i = new QListWidgetItem(QString::fromUtf8(t), &tipos);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
        }
    }
    // Tipo counts from 1 over Comum, Especial and Composta, so 2 checks row 1. Marks already set
    // on other rows stay, and a test that changes the kind has to clear the old one first.
    void marcarTipo(int Tipo)
    {
        tipos.item(Tipo - 1)->setCheckState(Qt::Checked);
        tipos.setCurrentRow(Tipo - 1);
    }
    int marcados() const
    {
        int n = 0;
        for (int i = 0; i < tipos.count(); ++i)
            n += tipos.item(i)->checkState() == Qt::Checked;
        return n;
    }

    QString modo = QStringLiteral("A");
    QString nivel = QStringLiteral("3");
    QString codigo = QStringLiteral("000001");
    QString grupo = QStringLiteral("001");
    QString subgrupo = QStringLiteral("001");
    bool tipoAlterado = false;
    QListWidget tipos;
    TListasGrade listas;

    QString ModoCadastro() const override { return modo; }
    QString NivelAcesso() const override { return nivel; }
    QString CodigoProduto() const override { return codigo; }
    QString DescricaoProduto() const override { return QStringLiteral("CAMISA"); }
    QString GrupoProduto() const override { return grupo; }
    QString SubgrupoProduto() const override { return subgrupo; }
    bool TipoGradeAlterado() const override { return tipoAlterado; }
    QListWidget* TiposGrade() override { return &tipos; }
    TListasGrade& ListasGrade() override { return listas; }
};

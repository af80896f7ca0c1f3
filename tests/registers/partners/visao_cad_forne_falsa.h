#pragma once

#include "registers/partners/controles_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The supplier register's screen for engine and topic tests: the controls
// in tables, the tabs brought forward recorded in order, the status panels,
// the list indexes and the masks.
class VisaoCadForneFalsa : public VisaoControlesFalsa<IVisaoCadForne> {
public:
    VisaoCadForneFalsa() : VisaoControlesFalsa(controlesCadForne::Nomes) {}

    void MostrarAba(const QString& Aba) override
    {
        abas << Aba;
        aba = Aba;
    }
    QString AbaAtual() const override { return aba; }

    QString Status(int Painel) const override { return status.value(Painel); }
    void DefinirStatus(int Painel, const QString& Texto) override { status[Painel] = Texto; }

    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        indices[Controle] = -1;
    }
    int Indice(const QString& Controle) const override
    {
        return Confere(Controle), indices.value(Controle, -1);
    }
    void DefinirIndice(const QString& Controle, int Valor) override
    {
        Confere(Controle);
        indices[Controle] = Valor;
    }
    void DefinirMascara(const QString& Controle, const QString& Mascara) override
    {
        Confere(Controle);
        mascaras[Controle] = Mascara;
    }

    QStringList abas;
    QString aba = QStringLiteral("Dados");
    QHash<int, QString> status;
    QHash<QString, int> indices;
    QHash<QString, QString> mascaras;
};

#pragma once

#include "model/produto/unidades/unidades.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The sale units register without its window: the units by code, the
// checks of a unit before it is saved, what keeps a unit from being deleted
// (products naming it as entry or output unit, products carrying it among
// their alternative units) and the writes, each in one transaction with its
// integration journal row when the installation integrates. Works on the
// caller's connection (not owned); database errors reach the caller.
class TCadastroUnidadesBO {
public:
    explicit TCadastroUnidadesBO(TCustomConnection* Conexao);

    // The field a refused unit sends the user back to.
    enum class CampoUnidade { Nenhum, MultDivide, Unidade, Descricao };
    struct TRecusaUnidade {
        CampoUnidade Campo = CampoUnidade::Nenhum;
        QString Texto;
        bool Aceita() const { return Campo == CampoUnidade::Nenhum; }
    };

    QStringList Unidades();
    std::unique_ptr<TUnidades> Retorna(const QString& Unidade);
    std::vector<std::unique_ptr<TUnidades>> Lista();

    // The factor of an enabled field: 0 is refused with the text given back
    // (empty when accepted).
    static QString ConfereFator(double Fator);
    // The unit and description as typed, and whether "Divide" is chosen:
    // the first refusal in the register's order, or none.
    static TRecusaUnidade ConfereUnidade(const QString& Unidade, const QString& Descricao, bool Divide);
    // The row to save: the description upper-cased, "M" unless Divide.
    static TUnidades Linha(const QString& Unidade, const QString& Descricao, double Fator, bool Divide);

    // Inserts the unit, or alters the row of UnidadeAntiga, with its journal
    // row ("I" or "A").
    void Grava(const TUnidades& Unidade, bool Inclusao, const QString& UnidadeAntiga);
    // The warning that refuses the deletion because products name the unit
    // (at most ten of them listed); empty when none does.
    QString ProdutosQueImpedem(const QString& Unidade);
    // The products that carry the unit among their alternative units (code,
    // description); none for a blank unit.
    QList<QPair<QString, QString>> ProdutosComUnidade(const QString& Unidade);
    // The journal row of the deletion (read from the row), then the deletion.
    void Exclui(const QString& Unidade);

private:
    void jornal(const QString& Unidade, const QString& Acao);

    TCustomConnection* conexao_;
};

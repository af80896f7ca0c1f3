#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The values a characteristic allows (ECOM_VALCARCTGRUPO), read on the
// connection given (not owned). Every value is bound; database errors reach
// the caller with their codes.
class TEcom_valcarctgrupoDao {
public:
    explicit TEcom_valcarctgrupoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The value is one the characteristic allows, compared as stored.
    bool ValorValido(const QString& CodCaracteGrupo, const QString& Descricao);
    // Every value the characteristic allows, by the value.
    QStringList Valores(const QString& CodCaracteGrupo);

private:
    TCustomConnection* conexao_;
};

#pragma once

#include <QString>
#include <memory>

class TCidades;
class TColCidades;
class TSQLConnection;

// City lookups for the screens, on the shared connection; no state, no
// transaction of its own. Not found gives nullptr or an empty text; the
// city DAO's failures reach the caller. What it returns belongs to the
// caller.
class TCidadesBO {
public:
    static TCidadesBO* getInstancia();
    static TCidadesBO* get() { return getInstancia(); }
    static void destruirInstancia();

    // Every city of the state, with a municipality code or not.
    std::unique_ptr<TColCidades> RetornaCidadesEstado(const QString& Estado);
    // Every city, by state, name and code.
    std::unique_ptr<TColCidades> RetornaCidades();
    std::unique_ptr<TCidades> RetornaCidade(const QString& Codcidade);
    // City name + Separador + state code; empty for an unknown city.
    QString RetornaCidadeEstado(const QString& Codcidade, const QString& Separador);

private:
    TCidadesBO() = default;
    static TSQLConnection* conexao();
};

#pragma once

class TSQLConnection;
class QString;

// The releases granted for a document (LIBERACOES), removed when billing
// is undone.
class TLiberacoesDao {
public:
    explicit TLiberacoesDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Deletes the releases of that document; true when some row went. A
    // failure raises "Houve um erro ao tentar excluir as liberações do
    // pedido." with the cause and its class.
    bool ExcluiLiberacoes(const QString& Codempresa, const QString& Documento, const QString& TipoDocumento);

private:
    TSQLConnection* conexao_;
};

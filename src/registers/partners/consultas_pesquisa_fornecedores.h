#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

class TCustomConnection;

// The kinds of the supplier search ("Nome Fornec.", "Nome Fantasia"), in the
// order of the search-type list.
enum class TTipoPesquisaFornecedor : int { Nome = 0, NomeFantasia = 1 };

// The supplier register's reads of the search panel and of the search
// keys, on the connection given (not owned); every value bound.
class TConsultasPesquisaFornecedores {
public:
    explicit TConsultasPesquisaFornecedores(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The value of PNOME: begins with (the text's first 49 characters by
    // name, 39 by trade name, then "%") or contains ("%", the first 48 or
    // 38 characters, "%"). An empty text gives "%" (or "%%"): every
    // supplier.
    static QString ParametroPesquisa(TTipoPesquisaFornecedor Tipo, bool Contendo, const QString& Texto);
    // The search's statement, always in name order (the code breaks ties,
    // so that a page never repeats or skips a row).
    static TCondicaoSQL ConsultaPesquisa(TTipoPesquisaFornecedor Tipo, bool Contendo, const QString& Texto);

    // The code of the supplier with every condition given (the empty ones
    // left out): the code, the CNPJ/CPF, the trade name (equal). Empty
    // when no row answers; all three empty reads the whole table (its
    // first code).
    QString MontaSqlFornece(const QString& CodFornec, const QString& CgcCpf, const QString& NomeFantasia);

private:
    TCustomConnection* conexao_;
};

#pragma once

#include "model/impostos/difal/st_por_uf.h"

#include <QString>
#include <memory>

class TClientDataSet;
class TSTPorUFDao;
class TSQLConnection;

// The product register's ICMS substitution per destination state
// (STNASAIDAPORUF): the base percentage, MVA, ST rate and FCP ST rate of a
// product for each state, read for its grid "Listagem de ST por Estado "
// and written back from it. Writes join the transaction the connection is
// running (the product save's) and are left to it; without one each call
// writes in one of its own.
class TCadSTPorUF {
public:
    // On the connection given (not owned); without one, the shared business
    // connection.
    explicit TCadSTPorUF(TSQLConnection* Conexao = nullptr);
    ~TCadSTPorUF();

    // The product's rows; nullptr when it has none.
    std::unique_ptr<TColSTporUF> RetornarLista(const QString& CodProd);

    // Writes every row of the grid's data set (fields CODPROD, UF,
    // PERCBASE, MVA, ALIQUOTA, ALIQUOTAFCP), update or insert by product
    // and state, and leaves the data set on its first row. A failure writes
    // nothing of the call and raises "Desculpe, houve uma falha ao gravar
    // as alterações." + CR + the cause.
    bool Gravar(TClientDataSet& DataSet);

    // Gives the product a row for every state, all values 0 (rows it has
    // are set to 0 as well). A failure writes nothing of the call and raises
    // "Desculpe, houve uma falha ao preencher a lista de estados" + CR +
    // the cause.
    void CriarPadrao(const QString& CodProd);
    // The template row of the last CriarPadrao; nullptr before.
    const TSTporUF* Padrao() const { return padrao_.get(); }

private:
    std::unique_ptr<TSTPorUFDao> dao_;
    std::unique_ptr<TSTporUF> padrao_;
};

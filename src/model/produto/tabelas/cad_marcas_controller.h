#pragma once

#include "core/db/generic_dao.h"
#include "model/produto/tabelas/cad_marca.h"

#include <cstdint>
#include <memory>

class TClientDataSet;

// CADMARCA through the generic DAO, on the caller's connection (not owned).
class TCadMarcaDao : public TGenericDAO {
public:
    explicit TCadMarcaDao(TSQLConnection* Conexao);
};

// The brand register's reads and writes, on the business layer's shared
// connection with one DAO per call. Holds no data; lives until the process
// ends. Runs in the transaction the caller has started, if any.
class TCadMarcasController {
public:
    // The register's operation codes that Gravar takes.
    enum : uint8_t { Inclusao = 1, Alteracao = 2, Exclusao = 4 };

    static TCadMarcasController* getInstancia();
    static TCadMarcasController* get() { return getInstancia(); }

    TCadMarcasController(const TCadMarcasController&) = delete;
    TCadMarcasController& operator=(const TCadMarcasController&) = delete;

    // Inserts (the brand's Id 0 lets the database number it), updates or
    // deletes the brand's row; false, touching nothing, for no brand or
    // another operation. Raises "Houve um erro ao salvar a marca de
    // produto." with the cause and its class name.
    bool Gravar(const TCadMarca* Marca, uint8_t Operacao);
    // The brands' generator as it stands (the last number given), read
    // without drawing a number.
    int UltimoCodigo();
    // Whether a product names the brand; false for 0 without reading.
    bool MarcaEmUso(int Id);
    // The brand, or nullptr for 0 or a missing one; the caller owns it.
    std::unique_ptr<TCadMarca> RetornaMarca(int Id);
    // Fills the data set anew (fields ID and DESCRICAO, those it has) with
    // every brand ordered by the 1-based column (1 ID, 2 DESCRICAO); left
    // as it was when there is no brand. Raises "Houve um erro ao carregar o
    // ClientDataSet de marcas." with the cause and its class name.
    void CarregaMarcas(TClientDataSet& DataSet, int Coluna);

private:
    TCadMarcasController() = default;
};

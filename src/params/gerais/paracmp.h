#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's purchasing parameters: the single PARACMP row (price
// adjustment of quotations by payment term, what product and raw-material
// purchase orders ask for and print, their free-field captions, warning
// intervals, and the price-quotation web service with its e-mail account).
// One property per column, named as the column and in the table's order;
// DECIMAISPRECO and DESIMAISQUANT are NUMERICO columns held as integers.
// VALIDAFORNECEDORPRODUTO: 0 blocks a product whose main supplier differs,
// 1 warns, 2 ignores; 0 is also the database default. The table has three
// more columns that this model does not carry.
class TParacmp {
    Q_GADGET
    MOVANTA_COLUNA(QString, Ajustarprecocotacao, {})
    MOVANTA_COLUNA(double, Taxamesajustepreco, 0)
    MOVANTA_COLUNA(QString, Campolivreoc1, {})
    MOVANTA_COLUNA(QString, Campolivreoc2, {})
    MOVANTA_COLUNA(QString, Campolivreoc3, {})
    MOVANTA_COLUNA(QString, Campolivreoc4, {})
    MOVANTA_COLUNA(QString, Gerarpagaroc, {})
    MOVANTA_COLUNA(QString, Lancadataent, {})
    MOVANTA_COLUNA(QString, Campolivreocmat1, {})
    MOVANTA_COLUNA(QString, Campolivreocmat2, {})
    MOVANTA_COLUNA(QString, Campolivreocmat3, {})
    MOVANTA_COLUNA(QString, Campolivreocmat4, {})
    MOVANTA_COLUNA(QString, Tipopadraomat, {})
    MOVANTA_COLUNA(int, Intervaloalerta, 0)
    MOVANTA_COLUNA(QString, Ctcxacompvista, {})
    MOVANTA_COLUNA(QString, Ajustarprecocotacaomat, {})
    MOVANTA_COLUNA(double, Taxamesajusteprecomat, 0)
    MOVANTA_COLUNA(QString, Modeloimp, {})
    MOVANTA_COLUNA(QString, Impproposta, {})
    MOVANTA_COLUNA(QString, Gerarpagarocmat, {})
    MOVANTA_COLUNA(QString, Lancadataentmat, {})
    MOVANTA_COLUNA(QString, Modeloimpmat, {})
    MOVANTA_COLUNA(QString, Imppropostamat, {})
    MOVANTA_COLUNA(QString, Padraobtns, {})
    MOVANTA_COLUNA(int, Decimaispreco, 0)
    MOVANTA_COLUNA(int, Desimaisquant, 0)
    MOVANTA_COLUNA(QString, Solicorcoc, {})
    MOVANTA_COLUNA(int, Intervaloalertaoc, 0)
    MOVANTA_COLUNA(QString, Imprimeetiqueta, {})
    MOVANTA_COLUNA(QString, Pagarestoquepelaoc, {})
    MOVANTA_COLUNA(QString, Tipodocumento2, {})
    MOVANTA_COLUNA(QString, Icmscotacaoprod, {})
    MOVANTA_COLUNA(QString, Ipicotacaoprod, {})
    MOVANTA_COLUNA(QString, Exibesaldooc, {})
    MOVANTA_COLUNA(int, Tipoprecoentrada, 0)
    MOVANTA_COLUNA(QString, Percprecocotacao, {})
    MOVANTA_COLUNA(QString, Refdescgridcotacao, {})
    MOVANTA_COLUNA(QString, Itensocprodutogrid, {})
    MOVANTA_COLUNA(QString, Caminhoocrave, {})
    MOVANTA_COLUNA(QString, Imprimereferencia, {})
    MOVANTA_COLUNA(int, Colunasimpcotacao, 0)
    MOVANTA_COLUNA(int, Diaspendenciaoc, 0)
    MOVANTA_COLUNA(QString, Caminhooclaser, {})
    MOVANTA_COLUNA(QString, Caminhocotlaser, {})
    MOVANTA_COLUNA(QString, Importarpropostavariasvezes, {})
    MOVANTA_COLUNA(double, Margemprodcritico, 0)
    MOVANTA_COLUNA(int, Ordemimpcotacao, 0)
    MOVANTA_COLUNA(QString, Estminsofilial, {})
    MOVANTA_COLUNA(QString, Controlar_oc, {})
    MOVANTA_COLUNA(QString, Ocdtentregaunica, {})
    MOVANTA_COLUNA(int, Conferenciaoc, 0)
    MOVANTA_COLUNA(QString, Wb_nomeempresa, {})
    MOVANTA_COLUNA(QString, Wb_email, {})
    MOVANTA_COLUNA(QString, Wb_usuario, {})
    MOVANTA_COLUNA(QString, Wb_senha, {})
    MOVANTA_COLUNA(QString, Wb_servent, {})
    MOVANTA_COLUNA(QString, Wb_servsaid, {})
    MOVANTA_COLUNA(QString, Wb_portasmtp, {})
    MOVANTA_COLUNA(QString, Wb_autemail, {})
    MOVANTA_COLUNA(QString, Enderecowebservice, {})
    MOVANTA_COLUNA(QString, Wsdlwebservice, {})
    MOVANTA_COLUNA(QString, Usasistemacotacao, {})
    MOVANTA_COLUNA(QString, Alteradescricaoitemcotacao, {})
    MOVANTA_COLUNA(int, ExibeEstoqueDisponivelPadrao, 0)
    MOVANTA_COLUNA(int, QTDITEMGRADE, 0)
    MOVANTA_COLUNA(QString, UtilizaPrecoCusto, {})
    MOVANTA_COLUNA(int, VALIDAFORNECEDORPRODUTO, 0)
};

// Loads the PARACMP row on the connection given (not owned), in whatever
// transaction the caller holds on it. Nothing here writes the table.
class TParacmpDao : public TDaoParametros<TParacmp> {
public:
    explicit TParacmpDao(TSQLConnection* Conexao);

    // The first row, or nullptr when the table is empty. Every column is
    // required: a missing one, like any database error, passes to the
    // caller unchanged.
    std::unique_ptr<TParacmp> Busca();
};

#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/faturamento/cdoperc.h"
#include "params/dao_parametros.h"
#include "params/financeiro/forpgto.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's receivables parameters: the single PARAREC row
// (operation and document types of receivable entries and settlements,
// interest and its grace period, receipts, bank slips and "nosso número",
// cash accounts of retentions, change and differences, grouping of
// documents, card-operation settlement, web-service addresses). One
// property per column, in the table's order, named as the column;
// LCODLIQVALOR, DIASVALIDADESENHA, DATAENTRADAIGUALDATALIQ and GERAUMMOVIBAN
// are not carried.
//
// The card-operation columns OPLIQOPERCARTAO, OPANTOPERCARTAO and
// FORPGTOOPERCARTAO are held as the operation types and the payment form
// their codes name, or nullptr when the column is blank or the code does
// not exist. The model owns them: setting one frees the one it held.
//
// A new model is empty (texts empty, numbers 0, dates the zero date) except
// LIQBANCOLANCAVULSO, which starts at 1. PermiteReimpRecibo "0" forbids
// reprinting the settlement receipt; any other value, empty included,
// allows it. FORMATORECIBO other than 0 feeds 8 blank lines after a
// settlement receipt.
class TPararec {
    Q_GADGET
    MOVANTA_COLUNA(QString, Opentdocrec, {})
    MOVANTA_COLUNA(QString, Usardtmov, {})
    MOVANTA_COLUNA(QString, Tipojuros, {})
    MOVANTA_COLUNA(QString, Sugerejuros, {})
    MOVANTA_COLUNA(double, Carenciajuros, 0)
    MOVANTA_COLUNA(QDateTime, Utdataproc, datas::dataZero())
    MOVANTA_COLUNA(QString, Usarliqauto, {})
    MOVANTA_COLUNA(QString, Formapgtocartorio, {})
    MOVANTA_COLUNA(QString, Opliqdocrec, {})
    MOVANTA_COLUNA(QString, Imprimerecibo, {})
    MOVANTA_COLUNA(int, Formatorecibo, 0)
    MOVANTA_COLUNA(double, Percmaxdescliq, 0)
    MOVANTA_COLUNA(QString, Zerarjuros, {})
    MOVANTA_COLUNA(QString, Repetenossonumero, {})
    MOVANTA_COLUNA(QString, Formapgtocobban, {})
    MOVANTA_COLUNA(QString, Tipodiasjuros, {})
    MOVANTA_COLUNA(QString, Nossonum, {})
    MOVANTA_COLUNA(int, Impboletaentdoc, 0)
    MOVANTA_COLUNA(double, Taxajuros, 0)
    MOVANTA_COLUNA(QString, Forpgtoboleta, {})
    MOVANTA_COLUNA(QString, Preliquidacao, {})
    MOVANTA_COLUNA(QString, Contacxcredusa, {})
    MOVANTA_COLUNA(QString, Contacxestcred, {})
    MOVANTA_COLUNA(QString, Liqmanterultdata, {})
    MOVANTA_COLUNA(QString, Crednaogeracaixa, {})
    MOVANTA_COLUNA(QString, Contacxjurosliq, {})
    MOVANTA_COLUNA(int, Tamanhonossonumero, 0)
    MOVANTA_COLUNA(QString, Predatgerarcaixadinheiro, {})
    MOVANTA_COLUNA(QString, Permitealterardocint, {})
    MOVANTA_COLUNA(QString, Usafiliaisliqcheque, {})
    MOVANTA_COLUNA(QString, Bancoemitirbol, {})
    MOVANTA_COLUNA(int, Viasreciboliqch, 0)
    MOVANTA_COLUNA(QString, Contacxjurosrel, {})
    MOVANTA_COLUNA(QString, Autenticardocliqind, {})
    MOVANTA_COLUNA(QString, Procretchavecomposta, {})
    MOVANTA_COLUNA(QString, Tipolanretencao, {})
    MOVANTA_COLUNA(int, Diascompreclocal, 0)
    MOVANTA_COLUNA(QString, Contacxretdefault, {})
    MOVANTA_COLUNA(QString, Centrocustoretdefault, {})
    MOVANTA_COLUNA(QString, Tpdocdefault, {})
    MOVANTA_COLUNA(QString, Informaropcxaentrec, {})
    MOVANTA_COLUNA(QString, Somatarifa, {})
    MOVANTA_COLUNA(QString, Mensagemfixaboleta, {})
    MOVANTA_COLUNA(QString, Obsfaturadoctos, {})
    MOVANTA_COLUNA(QString, Informarnumfaturamanual, {})
    MOVANTA_COLUNA(QString, Emiteboletaagrupdocs, {})
    MOVANTA_COLUNA(double, Acrescimoboletaagrupdocs, 0)
    MOVANTA_COLUNA(QString, Financclientetodasfiliais, {})
    MOVANTA_COLUNA(QString, Agrupfaturatodasfiliais, {})
    MOVANTA_COLUNA(QString, Geratransferenciaemissaoboleta, {})
    MOVANTA_COLUNA(QString, Geracaixadeliquidacoes, {})
    MOVANTA_COLUNA(QString, Gerabancoconciliado, {})
    MOVANTA_COLUNA(QString, Contacxadifliquidacao, {})
    MOVANTA_COLUNA(int, Decimaisvaloresrelatorios, 0)
    MOVANTA_COLUNA(QString, Contacxtroco, {})
    MOVANTA_COLUNA(QString, Gerardocliqparc, {})
    MOVANTA_COLUNA(QString, Permiteliqdatainfemissao, {})
    MOVANTA_COLUNA(int, Gravactacxadaliquidacao, 0)
    MOVANTA_COLUNA(QString, Alteradoccomboleto, {})
    MOVANTA_COLUNA(QString, Estornoagrupdocgerente, {})
    MOVANTA_COLUNA(double, Jurosvmdolar, 0)
    MOVANTA_COLUNA(QString, Solicitactacxaliquida, {})
    MOVANTA_COLUNA(QString, Ent_doc_varias_filiais, {})
    MOVANTA_COLUNA(QString, Liqintbxarchqpre, {})
    MOVANTA_COLUNA(QString, Dados_adicionais_recibo_liq, {})
    MOVANTA_COLUNA(QString, Geramultiintegracao, {})
    MOVANTA_COLUNA(QString, Usamsgdescontocondicional, {})
    MOVANTA_COLUNA(QString, Permiteagrupagrupado, {})
    MOVANTA_COLUNA(QString, Permiteagrupexistente, {})
    MOVANTA_COLUNA(QString, Permitecanccadocorcobrancinf, {})
    Q_PROPERTY(TCdoperc* Opliqopercartao READ GetOpliqopercartao WRITE SetOpliqopercartao)
    Q_PROPERTY(TForpgto* Forpgtoopercartao READ GetForpgtoopercartao WRITE SetForpgtoopercartao)
    MOVANTA_COLUNA(QString, Contacxliqopcartao, {})
    MOVANTA_COLUNA(QString, Cartantopcartao, {})
    Q_PROPERTY(TCdoperc* Opantopercartao READ GetOpantopercartao WRITE SetOpantopercartao)
    MOVANTA_COLUNA(QString, Urlwscartao, {})
    MOVANTA_COLUNA(QString, Urldestinoarqproc, {})
    MOVANTA_COLUNA(QString, Solicsenhaajustautodif, {})
    MOVANTA_COLUNA(int, TipoAgrup_EfetivaCredito, 0)
    MOVANTA_COLUNA(QString, LIQLOTEGERAFINANCORIGEM, {})
    MOVANTA_COLUNA(QString, PermiteReimpRecibo, {})
    MOVANTA_COLUNA(int, Tipovalorimp, 0)
    MOVANTA_COLUNA(QString, Imprimecpfcnpjduplicatarecibo, {})
    MOVANTA_COLUNA(int, ExibeContratoInexistente, 0)
    MOVANTA_COLUNA(int, ValidarCxaAbertoNaLiq, 0)
    MOVANTA_COLUNA(int, LiberaClienteLiquidacao, 0)
    MOVANTA_COLUNA(int, LiberaClienteLiquidacaoFiliais, 0)
    MOVANTA_COLUNA(int, ValidarDocanteriorLiquidacao, 0)
    MOVANTA_COLUNA(int, TIPORECIBOLIQUIDACAO, 0)
    MOVANTA_COLUNA(QString, ContaCxaRetencaoVenda, {})
    MOVANTA_COLUNA(QString, ContaCxaRetencaoAntecipacao, {})
    MOVANTA_COLUNA(int, CobrancaBancariaTerceirizada, 0)
    MOVANTA_COLUNA(int, Imprimefichadecaixanoboleto, 0)
    MOVANTA_COLUNA(int, LiqTitulosOutrasFiliaisEcfNfce, 0)
    MOVANTA_COLUNA(int, Excluinossonumero, 0)
    MOVANTA_COLUNA(int, UsarDtCredLiq, 0)
    MOVANTA_COLUNA(int, LIQBANCOLANCAVULSO, 1)
    MOVANTA_COLUNA(int, AbreviaNumerosObservacao, 0)
    MOVANTA_COLUNA_F(QString, URLWSBOLETOCREDISIS, {}, "nova")
    MOVANTA_COLUNA_F(QString, Emailalterarcontratocm, {}, "nova")

public:
    TPararec() = default;
    ~TPararec() = default;
    TPararec(const TPararec&) = delete;
    TPararec& operator=(const TPararec&) = delete;

    // Operation type of the settlement of card operations.
    TCdoperc* GetOpliqopercartao() const { return opliqopercartao_.get(); }
    void SetOpliqopercartao(TCdoperc* Valor);
    // Payment form of card operations.
    TForpgto* GetForpgtoopercartao() const { return forpgtoopercartao_.get(); }
    void SetForpgtoopercartao(TForpgto* Valor);
    // Operation type of the anticipation of card operations.
    TCdoperc* GetOpantopercartao() const { return opantopercartao_.get(); }
    void SetOpantopercartao(TCdoperc* Valor);

private:
    std::unique_ptr<TCdoperc> opliqopercartao_;
    std::unique_ptr<TForpgto> forpgtoopercartao_;
    std::unique_ptr<TCdoperc> opantopercartao_;
};

// Reads PARAREC on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TPararecDao : public TDaoParametros<TPararec> {
public:
    explicit TPararecDao(TSQLConnection* Conexao);

    // The first row as a new model, with its card-operation types and
    // payment form looked up on the same connection; nullptr when the table
    // is empty. Every carried column must exist, except URLWSBOLETOCREDISIS
    // (which the upgrade adds) and EMAILALTERARCONTRATOCM (added only where
    // the installation asks for it), which are read only where the table has
    // them (empty text otherwise).
    std::unique_ptr<TPararec> Busca();

private:
    TSQLConnection* conexao_;  // of the operation-type and payment-form lookups
};

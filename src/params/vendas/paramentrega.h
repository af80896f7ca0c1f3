#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's delivery and expedition settings: the one row of
// PARAMENTREGA (no key). One property per column, in the table's order, each
// named after its column. Of these the system itself uses the three that
// decide how exchanged items meet the delivery control: Incluiitemdetroca
// ("S": exchanged items enter it), ABATEITEMDETROCA (1: they are deducted
// from the deliveries) and REGRAQTDINFORMADAMENORTROCADA (an informed
// quantity below the exchanged one: 1 warns, 2 refuses, 3 asks a supervisor
// password).
//
// A new object holds empty texts and 0.
class TParamentrega {
    Q_GADGET
    MOVANTA_COLUNA(QString, Entregasofaturado, {})
    MOVANTA_COLUNA(QString, Solicitasenhadesbloqmotorista, {})
    MOVANTA_COLUNA(int, Alteraitemaposentrega, 0)
    MOVANTA_COLUNA(int, Controlapesoveiculo, 0)
    MOVANTA_COLUNA(QString, Horarioinicioseg_a_sexta, {})
    MOVANTA_COLUNA(QString, Horariofinalseg_a_sexta, {})
    MOVANTA_COLUNA(QString, Horarioiniciosabado, {})
    MOVANTA_COLUNA(QString, Horariofinalsabado, {})
    MOVANTA_COLUNA(QString, Horarioiniciodomingo, {})
    MOVANTA_COLUNA(QString, Horariofinaldomingo, {})
    MOVANTA_COLUNA(QString, Senhaalteraitemaposentrega, {})
    MOVANTA_COLUNA(QString, Senhadesbloqueiomotorista, {})
    MOVANTA_COLUNA(QString, Senhacontrolepesoveiculo, {})
    MOVANTA_COLUNA(QString, Senhavalorfretesuperior, {})
    MOVANTA_COLUNA(QString, Senhareemissaovalefrete, {})
    MOVANTA_COLUNA(QString, Senhaliberaentregaloja, {})
    MOVANTA_COLUNA(QString, Senhacancelasaidaveiculo, {})
    MOVANTA_COLUNA(QString, Senhatrocaveiculo, {})
    MOVANTA_COLUNA(QString, Senhacancelafechamento, {})
    MOVANTA_COLUNA(QString, Contacaixafrete, {})
    MOVANTA_COLUNA(QString, Centrocustofrete, {})
    MOVANTA_COLUNA(QString, Bloqueiaitemaposentrega, {})
    MOVANTA_COLUNA(QString, Bloqueiapesoacima, {})
    MOVANTA_COLUNA(QString, Naoimprimefreteentregaparcial, {})
    MOVANTA_COLUNA(int, Diasfiltroreemissaovalefrete, 0)
    MOVANTA_COLUNA(QString, Desabbotoesexpedicao, {})
    MOVANTA_COLUNA(QString, Utilizatipoproduto, {})
    MOVANTA_COLUNA(QString, Cdoperdentrouf, {})
    MOVANTA_COLUNA(QString, Cdoperforauf, {})
    MOVANTA_COLUNA(int, Numviasvalefrete, 0)
    MOVANTA_COLUNA(QString, Desabmarcadesmarca, {})
    MOVANTA_COLUNA(QString, Remontadefineentrega, {})
    MOVANTA_COLUNA(QString, Solicitaimpressao, {})
    MOVANTA_COLUNA(QString, Utilizachecklist, {})
    MOVANTA_COLUNA(int, Intervaloimpressoespendentes, 0)
    MOVANTA_COLUNA(QString, Montacargaveictemp, {})
    MOVANTA_COLUNA(QString, Imprimeitensbaixados, {})
    MOVANTA_COLUNA(QString, Imprimeentregafinalpdv, {})
    MOVANTA_COLUNA(int, Qtdviastipo_r, 0)
    MOVANTA_COLUNA(int, Qtdviastipo_l, 0)
    MOVANTA_COLUNA(int, Qtdviastipo_c, 0)
    MOVANTA_COLUNA(int, Qtdviastipo_e, 0)
    MOVANTA_COLUNA(int, Qtdviastipo_s, 0)
    MOVANTA_COLUNA(int, Qtdviastipo_d, 0)
    MOVANTA_COLUNA(int, Qtdviasobscompra, 0)
    MOVANTA_COLUNA(QString, Imprimesaldoestoque, {})
    MOVANTA_COLUNA(QString, Incluiitemdetroca, {})
    MOVANTA_COLUNA(QString, Imprimefabricante, {})
    MOVANTA_COLUNA(QString, Entregaitensoutrafilial, {})
    MOVANTA_COLUNA(QString, Transferestoqentregoutrempresa, {})
    MOVANTA_COLUNA(QString, Unidadecaminhao, {})
    MOVANTA_COLUNA(QString, Gerarecebercontrentrega, {})
    MOVANTA_COLUNA(QString, Geraentregacliavulso, {})
    MOVANTA_COLUNA(QString, Obrigafretemontagedecarga, {})
    MOVANTA_COLUNA(QString, Usalotenfentrega, {})
    MOVANTA_COLUNA(QString, Cstdentrouf, {})
    MOVANTA_COLUNA(QString, Cstforauf, {})
    MOVANTA_COLUNA(int, Imprimirvolumes, 0)
    MOVANTA_COLUNA(QString, Unidadesespecificas, {})
    MOVANTA_COLUNA(int, Modelorelatorioexpinterna, 0)
    MOVANTA_COLUNA(int, ABATEITEMDETROCA, 0)
    MOVANTA_COLUNA(int, REGRAQTDINFORMADAMENORTROCADA, 0)
    MOVANTA_COLUNA_F(int, OCULTARITENSENTREGUESEXPEDICAO, 0, "nova")
    MOVANTA_COLUNA_F(int, Visualizaprecosreldistribuicao, 0, "nova")
    MOVANTA_COLUNA_F(int, Exibeprevendasemfinanceiro, 0, "nova")
    MOVANTA_COLUNA_F(int, ENTREGASAPENASCOMDOCFISCAL, 0, "nova")
};

// Reads the PARAMENTREGA row on the connection given (not owned), in
// whatever transaction the caller holds there.
class TParamentregaDAO : public TDaoParametros<TParamentrega> {
public:
    explicit TParamentregaDAO(TSQLConnection* Conexao);

    // A new object from the first row (the caller owns it), or nullptr when
    // the table is empty. OCULTARITENSENTREGUESEXPEDICAO,
    // Visualizaprecosreldistribuicao, Exibeprevendasemfinanceiro and
    // ENTREGASAPENASCOMDOCFISCAL are read only when the database has them;
    // a missing older column fails the load with the data set's error.
    std::unique_ptr<TParamentrega> Busca();
};

#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// One branch's NF-e settings (a PARANFE row): versions handed to the signer
// program, folders, environment and state, the contingency switch, the tax
// regime, DANFE options, the invoice synchronisation and the invoice panel.
// "S"/"N" switches are upper-case letters compared by the consumers; a bool
// is true exactly when its integer column holds 1. A branch that does not
// issue NF-e has no row.
class TParanfe {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Versaolayout, {})
    MOVANTA_COLUNA(QString, Versaoapl, {})
    MOVANTA_COLUNA(QString, Diretorioxsd, {})
    MOVANTA_COLUNA(QString, Diretorioxml, {})
    MOVANTA_COLUNA(QString, Portalfiscal, {})
    MOVANTA_COLUNA(QString, Tipoambiente, {})
    MOVANTA_COLUNA(QString, Ufws, {})
    MOVANTA_COLUNA(QString, Versaocabecxml, {})
    MOVANTA_COLUNA(QString, Versaodadoscabecxml, {})
    MOVANTA_COLUNA(QString, Versaocancxml, {})
    MOVANTA_COLUNA(QString, Arquivologotipo, {})
    MOVANTA_COLUNA(QString, Versaoenvilotexml, {})
    MOVANTA_COLUNA(QString, Versaoproclotexml, {})
    MOVANTA_COLUNA(QString, Versaoconssitxml, {})
    MOVANTA_COLUNA(QString, Versaoinutxml, {})
    MOVANTA_COLUNA(QString, Impdanfedireto, {})
    MOVANTA_COLUNA(QString, Enviopdf, {})
    MOVANTA_COLUNA(QString, Imphorasaida, {})
    MOVANTA_COLUNA(QString, Descpadraoespecie, {})
    MOVANTA_COLUNA(QString, Descpadraomarca, {})
    MOVANTA_COLUNA(QString, Impdescprodgradecompl, {})
    MOVANTA_COLUNA(QString, Exibirsenhacertificado, {})
    MOVANTA_COLUNA(QString, Consultarnfe, {})
    MOVANTA_COLUNA(QString, Danfepaisagem, {})
    MOVANTA_COLUNA(QString, Versaoprocdistxml, {})
    MOVANTA_COLUNA(QString, Impreferencia, {})
    MOVANTA_COLUNA(QString, Contingencia, {})
    MOVANTA_COLUNA(QString, Versaocontigxml, {})
    MOVANTA_COLUNA(QString, Gerarvencpdv, {})
    MOVANTA_COLUNA(QString, Nfservformcont, {})
    MOVANTA_COLUNA(QString, Codregtribut, {})
    MOVANTA_COLUNA(QString, Permcredito, {})
    MOVANTA_COLUNA(double, Aliqcredito, 0)
    MOVANTA_COLUNA(QString, Tributissqn, {})
    MOVANTA_COLUNA(QString, URLWSQVDDERARODEVIZ, {})
    MOVANTA_COLUNA(QString, URLCONSQVDDERARODEVIZ, {})
    MOVANTA_COLUNA(QString, Certificadoa3, {})
    MOVANTA_COLUNA(QString, SINCRONIZANFEQVD, {})
    MOVANTA_COLUNA(QString, Ordenaritenspor, {})
    MOVANTA_COLUNA(QString, Caminhoconsultanfe, {})
    MOVANTA_COLUNA(QString, Impcstcomocsosndanfe, {})
    MOVANTA_COLUNA(QString, Campolivre1, {})
    MOVANTA_COLUNA(QString, Campolivre2, {})
    MOVANTA_COLUNA(QString, Impdavdanfe, {})
    MOVANTA_COLUNA(QString, Imppeddadosadic, {})
    MOVANTA_COLUNA(QString, Buscardavws, {})
    MOVANTA_COLUNA(QString, Exportarcupomfiscalws, {})
    MOVANTA_COLUNA(int, Nrodiasalertacert, 0)
    MOVANTA_COLUNA(QDateTime, Datalertacert, datas::dataZero())
    MOVANTA_COLUNA(QString, Log, {})
    MOVANTA_COLUNA(QString, Usarreffabricante, {})
    MOVANTA_COLUNA(QString, Logotipo, {})
    MOVANTA_COLUNA(QString, Gerarvencecf, {})
    MOVANTA_COLUNA(QString, Usarpedidocompra, {})
    MOVANTA_COLUNA(QString, Impdescontoitem, {})
    MOVANTA_COLUNA(QString, Usarrefgrade, {})
    MOVANTA_COLUNA(QString, Impdecimaisipi, {})
    MOVANTA_COLUNA(QString, Atualizouxsd, {})
    MOVANTA_COLUNA(QString, Impvendedordanfe, {})
    MOVANTA_COLUNA(QString, Imprimevencimentosdanfe, {})
    MOVANTA_COLUNA(QString, Imdesccodanp, {})
    MOVANTA_COLUNA(QString, Imreffabricante, {})
    MOVANTA_COLUNA(QString, Termoagrotoxico, {})
    MOVANTA_COLUNA(QString, Importaobsdopdv, {})
    MOVANTA_COLUNA(int, Mostrarcodclientedanfe, 0)
    MOVANTA_COLUNA(int, Usaenviosincrono, 0)
    MOVANTA_COLUNA(bool, IMPRIMEPLACAKM, false)
    MOVANTA_COLUNA(int, Usarrefunidade, 0)
    MOVANTA_COLUNA_F(int, ImprimeTotalItemPaisagemDesc, 0, "nova")
    MOVANTA_COLUNA_F(int, Imprime_Endereco_Entrega, 0, "nova")
    MOVANTA_COLUNA_F(int, Pnl_Nf_Permite_Pre_Entrada, 0, "nova")
    MOVANTA_COLUNA_F(int, Pnl_Nf_Atualizacao_Automatica, 0, "nova")
    MOVANTA_COLUNA_F(QString, Pnl_Nf_Tipodoc, {}, "nova")
    MOVANTA_COLUNA_F(QString, Pnl_Nf_Contacxa, {}, "nova")
    MOVANTA_COLUNA_F(QDateTime, Pnl_Nf_Ultima_Consulta, datas::dataZero(), "nova")
    MOVANTA_COLUNA_F(int, Pnl_Nf_Consumo_Indevido, 0, "nova")
    MOVANTA_COLUNA_F(int, Pnl_Nf_Oculta_NFs_Canceladas, 0, "nova")
    MOVANTA_COLUNA_F(QString, Pnl_Nf_UltNSU_ConsumoIndevido, {}, "nova")
    MOVANTA_COLUNA_F(QString, Pnl_Nf_CodOper_Estadual, {}, "nova")
    MOVANTA_COLUNA_F(QString, Pnl_Nf_CodOper_InterEstadual, {}, "nova")
    MOVANTA_COLUNA_F(int, Pnl_Nf_Oculta_NFs_Transporte, 0, "nova")
    MOVANTA_COLUNA_F(QString, Pnl_Nf_UltNSU_DisponivelSefaz, {}, "nova")
    MOVANTA_COLUNA_F(int, Pnl_Nf_Oculta_NFs_DesconhOper, 0, "nova")
};

// Reads PARANFE on the connection given (not owned) and switches its
// contingency flag. Runs in the connection's running transaction, if any.
class TParanfeDao : public TDaoParametros<TParanfe> {
public:
    explicit TParanfeDao(TSQLConnection* Conexao);

    // The branch's settings, owned by the caller; never nullptr: a branch
    // without a row gives a model with its start values (empty Codempresa),
    // so that a consumer reading a switch through it never meets a missing
    // model. The invoice-panel and the two newer print columns are read only
    // when the table has them; every other column must exist.
    std::unique_ptr<TParanfe> Busca(const QString& Codempresa);
    // Sets the branch's CONTINGENCIA to "S" (Ligada) or "N"; true when a row
    // changed. Raises "Ocorreu um erro ao tentar atualizar os dados da
    // Contingencia." with the reason.
    bool AtualizaContingencia(const QString& Codempresa, bool Ligada);
    // Whether the branch's NF-e schema files were written (ATUALIZOUXSD
    // "S"); false for a branch without a row.
    bool AtualizouXSD(const QString& Codempresa);
    // ATUALIZOUXSD "S": the schema files were written.
    void MarcaAtualizouXSD(const QString& Codempresa);
    // NRODIASALERTACERT and DATALERTACERT of the branch (the date invalid
    // when null); false without a row.
    bool AlertaCertificado(const QString& Codempresa, int& Dias, QDate& Confirmado);
    // DATALERTACERT of the branch.
    void GravaDataAlertaCertificado(const QString& Codempresa, const QDate& Data);
    // USARREFGRADE of the branch's row; the rows changed.
    int GravaUsarRefGrade(const QString& Codempresa, const QString& Valor);
    // The issuing settings of the model's branch (Codempresa): environment,
    // state of the web services, layout and message versions, portal and
    // application version, the two folders, tax-regime code, synchronous
    // sending, A3 certificate and the PDV receivable switch. Updates the
    // branch's row or inserts it, the other columns then taking their
    // defaults.
    void GravaConfiguracaoEmissao(const TParanfe& Paranfe);
};

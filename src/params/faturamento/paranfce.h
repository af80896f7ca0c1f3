#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// One branch's NFC-e settings (a PARANFCE row). The consumer invoices are
// issued by the checkout program; this program reads a few of them (layout
// version, tax regime). A bool is true exactly when its integer column holds
// 1. PERMITECONTINGENCIA starts at 1 and EXIBEDESCONTOITENS at true, which a
// database without those columns keeps.
class TParanfce {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Diretorioxsd, {})
    MOVANTA_COLUNA(QString, Diretorioxml, {})
    MOVANTA_COLUNA(QString, Tipoambiente, {})
    MOVANTA_COLUNA(QString, Ufws, {})
    MOVANTA_COLUNA(QString, Arquivologomarca, {})
    MOVANTA_COLUNA(int, Diasalerta, 0)
    MOVANTA_COLUNA(QString, Regimetributario, {})
    MOVANTA_COLUNA(QString, Idtoken, {})
    MOVANTA_COLUNA(QString, Codigotoken, {})
    MOVANTA_COLUNA(QString, Utilizacontingoffline, {})
    MOVANTA_COLUNA(QString, Utilizacertificadoa3, {})
    MOVANTA_COLUNA(QString, Gerarlog, {})
    MOVANTA_COLUNA(int, Tempoesperaconting, 0)
    MOVANTA_COLUNA(QString, Contingencia, {})
    MOVANTA_COLUNA(int, Intervalo, 0)
    MOVANTA_COLUNA(QString, Geraralertas, {})
    MOVANTA_COLUNA(int, Tempoaposemissao, 0)
    MOVANTA_COLUNA(QString, Emailalerta, {})
    MOVANTA_COLUNA(QString, Solicitasenhacontingoffline, {})
    MOVANTA_COLUNA(QString, Portalfiscal, {})
    MOVANTA_COLUNA(QString, Versaolayout, {})
    MOVANTA_COLUNA(QString, Versaoapl, {})
    MOVANTA_COLUNA(QString, Versaocabecxml, {})
    MOVANTA_COLUNA(QString, Versaodadoscabecxml, {})
    MOVANTA_COLUNA(QString, Versaocancxml, {})
    MOVANTA_COLUNA(QString, Versaoenvilotexml, {})
    MOVANTA_COLUNA(QString, Versaoproclotexml, {})
    MOVANTA_COLUNA(QString, Versaoconssitxml, {})
    MOVANTA_COLUNA(QString, Versaoinutxml, {})
    MOVANTA_COLUNA(QString, Versaoprocdistxml, {})
    MOVANTA_COLUNA(QString, Descabateicms, {})
    MOVANTA_COLUNA(QString, Tipotransmissao, {})
    MOVANTA_COLUNA(QString, Imprimirdanfe, {})
    MOVANTA_COLUNA(QString, URLWSQVDDERARODEVIZ, {})
    MOVANTA_COLUNA(QString, URLCONSQVDDERARODEVIZ, {})
    MOVANTA_COLUNA(QString, SINCRONIZANFEQVD, {})
    MOVANTA_COLUNA(QDateTime, Flagmonitor, datas::dataZero())
    MOVANTA_COLUNA(QString, Mensageminteressecontribuinte, {})
    MOVANTA_COLUNA(QString, Solicitarcpfcnpjiniciovenda, {})
    MOVANTA_COLUNA_F(int, GERARGRUPOCOMBUSTIVEL, 0, "nova")
    MOVANTA_COLUNA_F(QString, EnderecoAPI, {}, "nova")
    MOVANTA_COLUNA(int, TIMEOUTTRANSMISSAO, 0)
    MOVANTA_COLUNA(QDateTime, VERSION_CONTINGENCIA, datas::dataZero())
    MOVANTA_COLUNA(QDateTime, CONSUMO_INDEVIDO, datas::dataZero())
    MOVANTA_COLUNA_F(int, PERMITECONTINGENCIA, 1, "nova")
    MOVANTA_COLUNA(bool, AGRUPARITENSREPETIDOS, true)
    MOVANTA_COLUNA_F(bool, EXIBEDESCONTOITENS, true, "nova")
    MOVANTA_COLUNA_F(bool, USAENDENTREGAVENDADOMICILIO, false, "nova")
    MOVANTA_COLUNA_F(int, ACEITAPAGAMENTOPIX, 0, "nova")
    MOVANTA_COLUNA_F(QString, TIPOLANCBANCARIO, {}, "nova")
    MOVANTA_COLUNA_F(int, IMPRIMECOMPROVANTECARTDIGITAL, 0, "nova")
    MOVANTA_COLUNA_F(int, NUMEROVIASCARTDIGITAL, 0, "nova")
    MOVANTA_COLUNA_F(int, INFORMA_PRECO_MANUAL_CHECKOUT, 0, "nova")
    MOVANTA_COLUNA_F(QString, CODOPER_PAGTO_ELETRONICO, {}, "nova")
    MOVANTA_COLUNA_F(QString, CODAJUSTE_PAGTO_ELETRONICO, {}, "nova")
    MOVANTA_COLUNA_F(QString, CODPROD_PAGTO_ELETRONICO, {}, "nova")
    MOVANTA_COLUNA_F(int, CODBARRVENDINC, 0, "nova")
};

// Reads PARANFCE on the connection given (not owned).
class TParanfceDao : public TDaoParametros<TParanfce> {
public:
    explicit TParanfceDao(TSQLConnection* Conexao);

    // The branch's settings, owned by the caller, or nullptr when it has no
    // row. The newer columns are read only when the table has them, except
    // AGRUPARITENSREPETIDOS, TIMEOUTTRANSMISSAO, VERSION_CONTINGENCIA and
    // CONSUMO_INDEVIDO, which must exist like the older ones.
    std::unique_ptr<TParanfce> Busca(const QString& Codempresa);
    // Whether the branch's NFC-e schema files were written (ATUALIZOUXSD 1);
    // false for a branch without a row.
    bool AtualizouXSD(const QString& Codempresa);
    // Records that the branch's NFC-e schema files were written.
    void MarcaAtualizouXSD(const QString& Codempresa);
};

#pragma once

#include <QDate>
#include <QString>

// The branch's switches that change the DANFE, read once per DANFE. A
// branch without its parameter row reads every switch as off.
struct TOpcoesDanfe {
    bool DanfePaisagem = false;              // PARANFE DanfePaisagem "S"
    bool ImpReferencia = false;              // PARANFE ImpReferencia "S"
    bool ImpDescontoItem = false;            // FImpDescontoItem
    bool ImprimeTotalItemPaisagemDesc = false;  // FImprimeTotalItemPaisagemDesc
    bool ImpDecimaisIPI = false;             // FImpDecimaisIPI
    bool MostrarCodClienteDanfe = false;     // FMostrarCodClienteDanfe
    bool ImpRefFabricante = false;           // FImpRefFabricante
    bool ImpDescCodANP = false;              // FImpDescCodANP
    bool SubsTribSaida = false;              // FSubsTribSaida
    bool ImpCstComoCsosn = false;            // PARANFE ImpCstComoCsosnDanfe "S"
    bool ImpHoraSaida = false;               // PARANFE ImpHoraSaida "S"
    bool ImpDanfeDireto = false;             // PARANFE ImpDanfeDireto "S"
    bool EnvioPDF = false;                   // PARANFE EnvioPDF "S"
    bool QuebraLinhaDadosAdicionais = false; // PARANF
    bool UtilizaQuantidadeAdicional = false; // PARATLM, 1
    int ConcatenarProdutoGrade = 0;          // PARATLM
    int DecimaisPreco = 2;                   // PARAFAT, 2 to 4
    int DecimaisQtde = 2;                    // PARATLM, 2 to 4
    QString UrlConsulta;                     // PARANFE URLCONSQVDDERARODEVIZ
    QString CampoLivre1;
    QString CampoLivre2;
    QString DiretorioXML;
    QString Logotipo;                        // file of the branch's logo
    QString TermoAgrotoxico;
    // DATA_NT_2024.0107 of the branch; null when absent.
    QDate DataNT2024;
};

class TSQLConnection;

// The one-column readers of the DANFE switches, through the program's
// parameters (on the connection given, else the program's), for the branch.
class TOpcoesDanfeBO {
public:
    static TOpcoesDanfe Ler(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);

    static bool FImpDecimaisIPI(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);
    static bool FImpDescontoItem(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);
    static bool FMostrarCodClienteDanfe(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);
    static bool FImprimeTotalItemPaisagemDesc(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);
    static bool FImpRefFabricante(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);
    static bool FImpDescCodANP(const QString& CodEmpresa, TSQLConnection* Conexao = nullptr);
    static bool FSubsTribSaida(TSQLConnection* Conexao = nullptr);
};

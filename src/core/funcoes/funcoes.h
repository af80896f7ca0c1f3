#pragma once

#include "core/funcoes/objeto_rtti.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>

class TSQLConnection;

// One range of GS1 company prefixes (the first three digits of a GTIN).
struct TRangePrefixGTIN {
    int32_t Inicio;
    int32_t Fim;
    int Restrito;  // 1: restricted circulation or special use
    const char16_t* Descricao;
};

// General-purpose helpers of the newer code: arithmetic, text and checks.
// No state: every method is a pure function of its arguments, except
// VerificarCaracteresInvalidos (tells the user), GerarTextoAleatorio (random)
// and CompletarData (today's month and year).
//
// Texts are Windows-1252 texts: one QChar per character of the set.
class TFuncoes {
public:
    TFuncoes() = delete;

    // Arithmetic
    static double Arredondar(int Casas, double Valor);
    static double ArredondarABNT(int8_t Casas, double Valor, double Tolerancia);
    static long double ArredondarPotencia(int8_t Expoente, long double Valor);
    static double TruncarDecimais(int Casas, double Valor);
    static double CalcularPercentual(double Valor, double Percentual);
    static double Dividir(double Dividendo, double Divisor);
    // Tipo: 0 equal, 1 greater, 2 less; Epsilon 0 means 0.001.
    static bool CompararValores(int Tipo, double A, double B, double Epsilon = 0);
    static QVariant IIf(bool Condicao, const QVariant& ValorVerdadeiro, const QVariant& ValorFalso);
    static int BoolParaInteiro(bool Valor);
    static bool InteiroParaBool(int Valor);

    // Text
    static QString Espacos(int N);
    static QString AlinharDireita(const QString& Texto, int Tamanho);
    static QString AlinharEsquerda(const QString& Texto, int Tamanho);
    static QString PreencherZerosEsquerda(const QString& Texto, int Tamanho);
    static QString SomenteNumeros(const QString& Texto);
    static bool ContemTexto(const QString& Procurado, const QString& Texto);
    static bool ContemTrecho(const QString& Procurado, const QString& Texto);
    static QString SubstituirTexto(const QString& Texto, const QString& Procurado, const QString& Novo,
                                   bool ManterTamanho = false);
    static QString RemoverEspacosDuplos(const QString& Texto);
    static QString RemoverAcentos(const QString& Texto);
    static QString TrocarAcentos(const QString& Texto, bool RemoverEspeciais);
    static QString NormalizarTexto(const QString& Texto);
    static bool ContemCaracterEspecial(const QString& Texto);
    // The signs RemoverAcentos deletes and ContemCaracterEspecial looks for,
    // in the order the program lists them to the user.
    static QString SinaisEspeciais();
    static bool VerificarCaracteresInvalidos(const QString& Texto);
    static QString GerarTextoAleatorio(int Tamanho, int Tipo);
    static QString FormatarCPFCNPJ(const QString& Documento);

    // Checks
    static bool ValidarCodigoBarras(const QString& Codigo);
    static bool CodigoBarrasNacional(const QString& Codigo);
    static bool ValidarPrefixoGTIN(const QString& Codigo);
    static bool ValidarEmail(const QString& Email);
    static bool ValidarCaracteresEmail(const QString& Parte);
    static bool EmailContaMicrosoft(const QString& Email);
    static bool EmailContaGoogle(const QString& Email);
    static bool ServidorMicrosoft(const QString& Texto);
    static bool ValidarNumerico(const QString& Texto);
    static bool ValidarAlfanumerico(const QString& Texto, bool PermiteEspeciais);
    static bool ValidarSequenciaRepetida(const QString& Documento, const QString& Proibido, int Tamanho);
    static bool CSTComSubstituicao(const QString& CSOSN, const QString& CST, bool Simples);
    static bool ValidarAreaLivreComercio(const QString& UF, const QString& Municipio, bool TodoAmapa);
    static QString ConverterSerieNF(const QString& Serie, bool ParaLetra);
    // Raises Exception "Período inválido.\r" + the date for a year cut short.
    static QString CompletarData(const QString& Texto, int AnoPivo);
    static bool ValidarHora(const QString& Texto, QString& Mensagem);

    // The GS1 company-prefix ranges that ValidarPrefixoGTIN accepts.
    static const TRangePrefixGTIN PrefixosGTIN[127];

    // The consumer-mail domains of EmailContaMicrosoft and EmailContaGoogle,
    // each with its "@".
    static QString DominiosMicrosoft();
    static QString DominiosGoogle();

    // Reflection over a model's properties, on which the generic DAO builds
    // its statements and binds its parameters. Names are compared without
    // case, as the columns they stand for.

    // The property names, sorted without regard to the case of A to Z;
    // empty for nil or an object without type information.
    static QStringList ListarPropriedades(const TObjetoRtti& Objeto);
    // Valor is the property's value: a date-time as a QDateTime, an
    // enumeration as its ordinal number (flags as their names), everything
    // else as it is. Null for nil or an object without type information.
    // Raises Exception when the class has no property of that name.
    static void LerPropriedade(const TObjetoRtti& Objeto, const QString& Nome, QVariant& Valor);
    // Sets a writable property; a value that does not convert and every
    // failure of the setter are ignored. A null value empties a property
    // that holds a value; an object property is left as it is.
    static void AtribuirPropriedade(const TObjetoRtti& Objeto, const QString& Nome, const QVariant& Valor);
    // Same class and equal properties, object properties compared in depth
    // and lists item by item.
    static bool CompararObjetos(const TObjetoRtti& A, const TObjetoRtti& B);
    // A new object of Origem's class, started empty (see
    // objetoRtti::criarVazio) and given Origem's values; object properties
    // and list items are cloned in depth. The caller frees it
    // (objetoRtti::liberar). Nil for nil or without type information.
    static TObjetoRtti ClonarObjeto(const TObjetoRtti& Origem);
    template <class T>
    static std::unique_ptr<T> ClonarObjeto(const T* Origem)
    {
        return std::unique_ptr<T>(static_cast<T*>(ClonarObjeto(TObjetoRtti(Origem)).Endereco()));
    }

    // The machine

    // True when the machine has a network route to the outside. Without
    // one: false, or with Exibir an Exception telling the user.
    static bool VerificarConexaoInternet(bool Exibir);
    // The machine's name as the network knows it, at most 15 characters.
    static QString RetornarNomeComputador();
    // The disk serial (LerSerialDisco), else the volume serial.
    static QString RetornarSerialHD();
    // Serial number of the first fixed disk; empty on any failure.
    static QString LerSerialDisco();
    // Serial of the volume that holds the system, 8 upper-case hexadecimal
    // digits; empty on any failure.
    static QString LerSerialVolume();
    // Writes the program's resource NomeRecurso (":/" + NomeRecurso) to
    // Pasta/Arquivo (the program folder when Pasta is empty) when that file
    // does not exist; an existing file is never replaced. Tipo 0 text, 1
    // program, 2 library, 3 data; any other kind writes nothing.
    static void ExtrairRecurso(const QString& NomeRecurso, const QString& Arquivo, const QString& Pasta,
                               int Tipo);
    // Extracts the zip file into Destino, every item or those whose name
    // matches the wildcard Filtro, answering yes to every overwrite.
    static void DescompactarZip(const QString& Arquivo, const QString& Destino, const QString& Filtro);
    // Creates the folder Nome (one level) inside the program folder.
    static void CriarDiretorioSistema(const QString& Nome);
    // Deletes the files directly inside Pasta; subfolders stay.
    static void LimparDiretorio(const QString& Pasta);

    // The database. Each takes the connection to use; queries live for one call.

    // 3 for the users "ADMIN" and "MESTRE"; otherwise the user's ACESSOS
    // level of the menu option, 0 when none.
    static int RetornarNivelAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& OpcaoMenu);
    // The server's date as "dd/mm/yyyy"; empty when there is no row.
    static QString RetornarDataServidor(TSQLConnection* Conexao);
    // The first day from Data on that is neither Saturday, Sunday nor a
    // holiday of FERIADOS (which recur every year).
    static QDate RetornarProximoDiaUtil(TSQLConnection* Conexao, const QDate& Data);
    // Links the CST to each CFOP of a list such as "5102, 5405, 6102, 6405";
    // true when the last link was written.
    static bool VincularCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOPs);
    // Asks the user (when the user may) to link the CST and the CFOPs.
    static bool PerguntarVincularCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOPs,
                                         const QString& Produto, int Qtde);
    // True when the CST is linked to the CFOP, or the user links them now.
    // A list of CFOPs goes straight to the question.
    static bool ValidarVinculoCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOP,
                                      const QString& Produto, int Qtde);
};

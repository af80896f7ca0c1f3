#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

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
};
